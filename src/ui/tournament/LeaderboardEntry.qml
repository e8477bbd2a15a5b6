import QtQuick
import Korvi

Pressable {
    id: entry

    required property var row
    required property int index
    readonly property bool seeMore: row.template === "Button_SeeMore"

    rowIndex: index
    action: seeMore ? "seeMore" : "stats"
    height: 72

    Card {
        anchors.fill: parent
        radius: 14
        border.color: entry.row.isPlayers ? Theme.emerald : Theme.cardEdge
        border.width: entry.row.isPlayers ? 3 : 1
    }

    Label {
        anchors.centerIn: parent
        visible: entry.seeMore
        textKey: "tournament.seeMore"
        bold: true
    }

    Item {
        anchors.fill: parent
        visible: !entry.seeMore && entry.row.MyID !== ""

        Picture {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            art: entry.row.medal ? "tournament/medal" + entry.row.medal : ""
            width: 56
            height: 56
        }

        Label {
            x: 4
            width: 88
            height: parent.height
            text: entry.row.RankTMP ?? ""
            align: Text.AlignHCenter
            bold: true
            color: Theme.textDim
        }

        Avatar {
            x: 96
            anchors.verticalCenter: parent.verticalCenter
            size: 54
            source: entry.row.PlayerProfilePic ?? ""
        }

        Label {
            x: 166
            width: points.x - x - Theme.gap
            height: parent.height
            text: entry.row.UserNameTMP ?? ""
            maximumLineCount: 1
            bold: true
        }

        Label {
            id: points

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            height: parent.height
            text: entry.row.PointsTMP ?? ""
            size: Theme.fontHeading
            bold: true
            color: Theme.gold
        }
    }
}
