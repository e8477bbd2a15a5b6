import QtQuick
import Korvi

// The face of a PlayAgainMenu.
Overlay {
    scrim: Qt.alpha(Theme.ground, 0.94)

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            name: "result.theme"
            width: 340
            height: 96
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            textKey: Widgets.get("result.verdict").extras.key ?? ""
            size: 52
            bold: true
            color: Theme.gold
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 264
            visible: !pot.widget.visible
            textKey: "hud.versus"
            size: 64
            bold: true
            font.italic: true
            color: Theme.textDim
        }

        Picture {
            id: heap

            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            visible: pot.widget.visible
            art: "hud/pot"
            width: 200
            height: 138
        }

        Label {
            id: pot

            anchors.horizontalCenter: parent.horizontalCenter
            y: 394
            name: "result.pot"
            size: 40
            bold: true
            color: Theme.gold
        }

        ResultSeat { x: 150; y: 230; name: "result.me"; pot: heap }
        ResultSeat { x: 830; y: 230; name: "result.opponent"; pot: heap }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 618
            spacing: 20

            IconButton { name: "result.share"; icon: "share" }
            Button { id: rematch; name: "result.rematch"; textKey: "result.rematch"; icon: "replay"; width: 250 }

            // Keeps its place while the coins fly, so that the other buttons stand still. Without a rematch it is
            // the main way on.
            Item {
                width: 250
                height: Theme.touch

                Button {
                    name: "result.home"
                    textKey: "result.home"
                    icon: "home"
                    tint: rematch.visible ? Theme.blue : Theme.emerald
                    width: 250
                }
            }
        }
    }
}
