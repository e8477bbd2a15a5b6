import QtQuick
import Korvi

// The time left in the tournament, on its home card.
View {
    name: "home.tournamentTimer"
    width: time.x + time.width + 12
    height: 32

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.ground, 0.6)
    }

    Icon { x: 8; y: 6; icon: "clock"; size: 20 }
    Label { id: time; x: 34; height: parent.height; name: "home.timer"; size: Theme.fontSmall; bold: true; color: Theme.gold }
}
