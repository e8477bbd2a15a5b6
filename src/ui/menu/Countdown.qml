import QtQuick
import Korvi

// The time left in the tournament, on its home card.
View {
    name: "home.tournamentTimer"
    width: time.x + time.width + 10
    height: 26

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.ground, 0.6)
    }

    Icon { x: 6; y: 5; icon: "clock"; size: 16 }
    Label { id: time; x: 27; height: parent.height; name: "home.timer"; size: 14; bold: true; color: Theme.gold }
}
