import QtQuick
import Korvi

// One step of the podium: a medal over its prize.
Item {
    id: step

    required property int rank
    readonly property color metal: [Theme.gold, "#cfd8e6", "#d98c4f"][rank - 1]

    width: 200
    height: [450, 340, 300][rank - 1]

    Picture {
        id: medal

        anchors.horizontalCenter: parent.horizontalCenter
        art: step.rank === 1 ? "tournament/trophy" : "tournament/medal" + step.rank
        width: step.rank === 1 ? 190 : 140
        height: width
    }

    Card {
        anchors.fill: parent
        anchors.topMargin: medal.height + 4
        border.color: step.metal
        border.width: 2

        Column {
            anchors.centerIn: parent
            spacing: 6

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "tournament.place" + step.rank
                color: step.metal
                bold: true
            }

            PrizeAmount {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "tournament.prize" + step.rank
                size: Theme.fontHeading
            }
        }
    }
}
