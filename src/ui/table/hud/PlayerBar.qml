import QtQuick
import Korvi

// Both players, face to face over the pot.
View {
    anchors.horizontalCenter: parent.horizontalCenter
    name: "hud.players"
    width: 960
    height: 104

    PlayerPanel {
        name: "hud.me"
        mirrored: true
    }

    PlayerPanel {
        anchors.right: parent.right
        name: "hud.opponent"
    }

    // Keeps the sign readable over the room's walls in 3D.
    Rectangle {
        anchors.centerIn: parent
        visible: !pot.shown
        width: 76
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.ground, 0.8)
        border.color: Qt.alpha(Theme.gold, 0.5)
        border.width: 2
    }

    Label {
        anchors.centerIn: parent
        visible: !pot.shown
        textKey: "hud.versus"
        size: Theme.fontTitle
        bold: true
        font.italic: true
        color: Theme.gold
    }

    View {
        id: pot

        anchors.centerIn: parent
        name: "hud.pot"
        width: 120
        height: 88

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "hud/pot"
            width: 78
            height: 54
        }

        Label {
            anchors.bottom: parent.bottom
            name: "hud.pot.amount"
            width: parent.width
            align: Text.AlignHCenter
            size: 24
            bold: true
            color: Theme.gold
        }
    }
}
