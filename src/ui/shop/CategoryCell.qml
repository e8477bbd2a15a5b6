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

        x: caption.rightToLeft ? cell.width - width - 10 : 10
        y: 7
        source: cell.row.productImage ?? ""
        width: 58
        height: 58
        sourceSize.width: Math.round(width * Theme.scale)
        sourceSize.height: Math.round(height * Theme.scale)
    }

    // Beside the picture, which changes sides with the language; a long name shrinks to fit.
    Label {
        id: caption

        x: rightToLeft ? 8 : icon.width + 22
        width: cell.width - icon.width - 30
        anchors.verticalCenter: icon.verticalCenter
        textKey: cell.row.type ? "shop.category." + cell.row.type : ""
        bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
    }
}
