import QtQuick
import Korvi

// The face of a PlayerUI. The portrait is at the end nearer to the middle of the screen.
Item {
    id: panel

    required property string name
    property bool mirrored: false

    width: 410
    height: 104

    Card {
        id: plate

        x: panel.mirrored ? 0 : portrait.width / 2
        y: 13
        width: panel.width - portrait.width / 2
        height: 78
        radius: 16
        border.color: ring.running ? Theme.emerald : Theme.cardEdge
        border.width: ring.running ? 2 : 1

        Label {
            x: strip.x
            y: 4
            width: strip.width
            name: panel.name + ".name"
            size: 20
            bold: true
            color: ring.running ? Theme.text : Theme.textDim
            horizontalAlignment: panel.mirrored ? Text.AlignRight : Text.AlignLeft
        }

        BallStrip {
            id: strip

            x: panel.mirrored ? plate.width - width - 60 : 60
            y: 35
            name: panel.name + ".balls"
            layoutDirection: panel.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        }
    }

    Pressable {
        id: portrait

        x: panel.mirrored ? panel.width - width : 0
        y: 5
        name: panel.name + ".card"
        width: 94
        height: 94

        Picture {
            anchors.centerIn: parent
            name: panel.name + ".picture"
            art: "avatar"
            width: 66
            height: 66
            fillMode: Image.PreserveAspectCrop
            mipmap: true
        }

        TimerRing {
            id: ring

            anchors.fill: parent
            name: panel.name + ".timer"
        }
    }

    ChatBubble {
        id: words

        name: panel.name + ".words"
        anchors.horizontalCenter: portrait.horizontalCenter
        width: saying.implicitWidth + 40
        height: 48

        Label {
            id: saying

            anchors.centerIn: parent
            name: words.name + ".text"
            bold: true
            color: Theme.ground
        }
    }

    ChatBubble {
        id: emoji

        name: panel.name + ".emoji"
        anchors.horizontalCenter: portrait.horizontalCenter
        width: 88
        height: 80

        Picture {
            anchors.centerIn: parent
            name: emoji.name + ".picture"
            width: 64
            height: 64
        }
    }
}
