import QtQuick
import Korvi

// One player's side of the result.
Item {
    id: seat

    required property string name
    required property Item pot

    width: 300
    height: 290

    View {
        id: winner

        name: seat.name + ".winner"
        anchors.centerIn: portrait

        WinnerGlow {
            anchors.centerIn: parent
        }
    }

    Avatar {
        id: portrait

        anchors.horizontalCenter: parent.horizontalCenter
        name: seat.name + ".picture"
        size: 160
        frame: winner.shown ? Theme.gold : Theme.cardEdge
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -70
        visible: winner.shown
        art: "hud/crown"
        width: 108
        height: 76
    }

    Label {
        y: 172
        name: seat.name + ".name"
        width: parent.width
        size: Theme.fontHeading
        bold: true
        align: Text.AlignHCenter
    }

    Rectangle {
        id: purse

        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        width: 190
        height: 46
        radius: 23
        visible: coins.widget.visible
        color: Theme.well
        border.color: Theme.cardEdge

        Picture {
            x: 5
            y: 5
            art: "coin"
            width: 36
            height: 36
        }

        Label {
            id: coins

            anchors.fill: parent
            anchors.leftMargin: 30
            name: seat.name + ".coins"
            size: 24
            bold: true
            color: Theme.gold
            align: Text.AlignHCenter
        }
    }

    CoinTrail { name: seat.name + ".winnings"; fromTransform: seat.pot; toTransform: purse }
    CoinTrail { name: seat.name + ".stake"; fromTransform: purse; toTransform: seat.pot }

    ChatBubble {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 284
        name: seat.name + ".playAgain"
        width: wish.implicitWidth + 40
        height: 46

        Label {
            id: wish

            anchors.centerIn: parent
            textKey: "result.playAgain"
            size: 20
            bold: true
            color: Theme.ground
        }
    }
}
