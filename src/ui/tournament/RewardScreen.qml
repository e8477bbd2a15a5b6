import QtQuick
import Korvi

Overlay {
    id: reward

    name: "reward"

    Card {
        anchors.centerIn: parent
        // Below the notice of the tournament's end, which the same moment brings.
        anchors.verticalCenterOffset: 40
        width: 640
        height: column.height + 2 * Theme.margin
        scale: 0.9 + 0.1 * reward.opacity
        border.color: Theme.gold
        border.width: 2

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * 40
            spacing: Theme.gap

            Label {
                width: parent.width
                textKey: "tournament.result"
                size: Theme.fontTitle
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                Avatar {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "reward.photo"
                    size: 120
                    frame: Theme.gold
                }

                Picture {
                    name: "reward.medal"
                    width: 144
                    height: 144

                    Label {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: parent.height / 10
                        name: "reward.rank"
                        width: 80
                        size: Theme.fontTitle
                        fontSizeMode: Text.HorizontalFit
                        bold: true
                        align: Text.AlignHCenter
                    }
                }
            }

            Label {
                name: "reward.name"
                width: parent.width
                size: Theme.fontHeading
                bold: true
                align: Text.AlignHCenter
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                Figure {
                    width: (parent.width - Theme.gap) / 2
                    textKey: "tournament.points"
                    name: "reward.points"
                }

                Figure {
                    width: (parent.width - Theme.gap) / 2
                    textKey: "tournament.winnings"
                    name: "reward.winnings"
                    valueColor: Theme.gold
                }
            }

            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "reward.close"
                width: 260
            }
        }
    }
}
