import QtQuick
import Korvi

Item {
    ScreenHeader {
        screen: "tournament"
        titleKey: "tournament.title"
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 36
        spacing: 64

        Row {
            anchors.bottom: parent.bottom
            spacing: 12

            PrizeStep { rank: 2; anchors.bottom: parent.bottom }
            PrizeStep { rank: 1 }
            PrizeStep { rank: 3; anchors.bottom: parent.bottom }
        }

        Card {
            width: 440
            height: details.height + 2 * Theme.margin

            Column {
                id: details

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Figure {
                    width: parent.width
                    textKey: "tournament.pool"
                    name: "tournament.pool"
                    valueColor: Theme.gold
                }

                Figure {
                    width: parent.width
                    textKey: "tournament.endsIn"
                    name: "tournament.endTime"
                }

                Label {
                    width: parent.width
                    height: 130
                    textKey: "tournament.rules"
                    size: 20
                    color: Theme.textDim
                    wrapMode: Text.Wrap
                    align: Text.AlignHCenter
                }

                Button {
                    width: parent.width
                    height: 72
                    name: "tournament.enter"
                    textKey: "tournament.enter"
                    fontSize: Theme.fontHeading
                }
            }
        }
    }
}
