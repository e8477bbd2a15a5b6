import QtQuick
import Korvi

Card {
    id: cell

    required property var row
    required property int index
    required property Widget cues

    width: ListView.view.width
    height: 118
    border.color: row.inUse ? Theme.gold : Theme.cardEdge
    border.width: row.inUse ? 3 : 1

    Label {
        x: 24
        y: 12
        width: rack.width
        text: cell.row.itemName ?? ""
        bold: true
        color: cell.row.inUse ? Theme.gold : Theme.text
    }

    Rectangle {
        id: rack

        anchors.left: parent.left
        anchors.right: offer.left
        anchors.bottom: parent.bottom
        anchors.margins: 14
        anchors.rightMargin: 22
        height: 56
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: cell.row.inUse ? "#4a3d17" : "#31466e" }
            GradientStop { position: 0.5; color: cell.row.inUse ? "#8f7426" : "#4a6596" }
            GradientStop { position: 1; color: cell.row.inUse ? "#4a3d17" : "#31466e" }
        }

        Picture {
            anchors.centerIn: parent
            width: Math.min(parent.width - 36, 1200)
            height: width / 30
            source: cell.row.itemImage ?? ""
        }
    }

    Item {
        id: offer

        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 64

        Pressable {
            id: buy

            anchors.fill: parent
            visible: !!cell.row.canBuy
            list: cell.cues
            rowIndex: cell.index
            action: "buy"

            ButtonFace { sunk: buy.pressed }

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                spacing: 10

                Picture { art: "coin"; width: 34; height: 34 }
                Label { text: cell.row.itemCost ?? ""; height: 34; size: Theme.fontHeading; bold: true }
            }
        }

        Button {
            anchors.fill: parent
            visible: !!cell.row.canSelect
            list: cell.cues
            rowIndex: cell.index
            action: "select"
            textKey: "store.select"
            tint: Theme.blue
        }

        Row {
            anchors.centerIn: parent
            visible: !!cell.row.inUse
            spacing: 10

            Icon { icon: "check"; size: 34 }
            Label { textKey: "store.inUse"; height: 34; size: Theme.fontHeading; bold: true; color: Theme.gold }
        }
    }
}
