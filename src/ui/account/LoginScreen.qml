import QtQuick
import Korvi

WelcomePanel {
    titleKey: "login.title"

    Button { name: "login.email"; textKey: "login.email"; icon: "mail"; width: parent.width }
    Button { name: "login.google"; textKey: "login.google"; icon: "globe"; tint: Theme.red; width: parent.width }
    Button { name: "login.facebook"; textKey: "login.facebook"; icon: "friends"; tint: Theme.blue; width: parent.width }
    Button { name: "login.apple"; textKey: "login.apple"; tint: Theme.slate; width: parent.width }
    Button { name: "login.gamesService"; textKey: "login.gamesService"; icon: "gamepad"; tint: Theme.slate; width: parent.width }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.cardEdge
    }

    Button { name: "login.guest"; textKey: "login.guest"; icon: "user"; tint: Theme.slate; width: parent.width }
}
