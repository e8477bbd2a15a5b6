import QtQuick
import Korvi

ListCell {
    id: cell

    height: 116

    Card {
        anchors.fill: parent
        border.color: cell.row.inUse ? Theme.emerald : Theme.cardEdge
        border.width: cell.row.inUse ? 3 : 1
    }

    ProductIcon {
        id: icon

        x: 10
        y: 10
        width: 96
        height: 96
        product: cell.row
    }

    Label {
        anchors.left: icon.right
        anchors.right: tag.left
        anchors.margins: Theme.gap
        height: parent.height
        text: cell.row.productName ?? ""
        bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }

    Item {
        id: tag

        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 52

        ButtonFace {
            visible: !cell.row.inUse
            tint: cell.row.owned ? Theme.blue : Theme.emerald
            sunk: cell.pressed
        }

        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            visible: !!cell.row.price
            spacing: 8

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                source: cell.row.priceImage ?? ""
                width: 28
                height: 28
            }

            Label {
                text: cell.row.price ?? ""
                bold: true
            }
        }

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            visible: !cell.row.price
            textKey: cell.row.inUse ? "store.inUse" : cell.row.owned ? "store.select" : "shop.free"
            color: cell.row.inUse ? Qt.lighter(Theme.emerald, 1.3) : Theme.text
            bold: true
        }
    }
}
