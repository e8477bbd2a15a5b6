import QtQuick
import Korvi

ListCell {
    id: cell

    readonly property bool current: list.extras.current === row.type

    height: 75

    ButtonFace {
        tint: cell.current ? Theme.emerald : Theme.cardTop
        sunk: cell.pressed
    }

    Image {
        id: icon

        x: 10
        y: 7
        source: cell.row.productImage ?? ""
        width: 58
        height: 58
        sourceSize.width: Math.round(width * Theme.scale)
        sourceSize.height: Math.round(height * Theme.scale)
    }

    Label {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: icon.verticalCenter
        textKey: cell.row.type ? "shop.category." + cell.row.type : ""
        bold: true
    }
}
