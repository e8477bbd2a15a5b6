import QtQuick
import Korvi

Overlay {
    scrim: Qt.alpha(Theme.ground, 0.94)

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720

        View {
            id: won

            anchors.centerIn: cup
            name: "tournamentResult.glow"

            WinnerGlow {
                anchors.centerIn: parent
            }
        }

        Picture {
            id: cup

            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            name: "tournamentResult.picture"
            width: 240
            height: 240
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 320
            textKey: won.shown ? "result.won" : "result.lost"
            size: 52
            bold: true
            color: won.shown ? Theme.gold : Theme.text
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            spacing: 20

            Avatar {
                name: "tournamentResult.player.picture"
                size: 96
                frame: won.shown ? Theme.gold : Theme.cardEdge
            }

            Label {
                name: "tournamentResult.player.name"
                width: Math.min(implicitWidth, 480)
                height: 96
                size: Theme.fontHeading
                bold: true
            }
        }

        View {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 618
            name: "tournamentResult.buttons"
            width: buttons.width
            height: buttons.height

            Row {
                id: buttons

                spacing: 20

                IconButton { name: "result.share"; icon: "share" }
                Button { name: "result.home"; textKey: "result.leaderboard"; icon: "trophy"; width: 300 }
            }
        }
    }
}
