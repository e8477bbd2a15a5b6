import QtQuick
import Korvi

Item {
    WelcomePanel {
        anchors.fill: parent
        titleKey: "emailLogin.title"

        Field { name: "emailLogin.email"; hintKey: "form.email"; icon: "mail"; maximumLength: 254 }
        Field { name: "emailLogin.password"; hintKey: "form.password"; icon: "lock"; secret: true; maximumLength: 128 }
        TextButton { name: "emailLogin.forgotPassword"; textKey: "emailLogin.forgotPassword"; anchors.right: parent.right }
        Button { name: "emailLogin.submit"; textKey: "emailLogin.submit"; width: parent.width }
        Button { name: "emailLogin.signUp"; textKey: "emailLogin.signUp"; tint: Theme.slate; width: parent.width }
    }

    ScreenHeader { screen: "emailLogin" }
}
