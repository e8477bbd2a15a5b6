import QtQuick
import Korvi

View {
    id: picker

    readonly property int captionWidth: 100

    name: "shop.cloth"
    height: hue.height + blend.height

    Label {
        height: hue.height
        textKey: "shop.cloth.hue"
        bold: true
    }

    Slider {
        id: hue

        x: picker.captionWidth
        name: "shop.cloth.hue"
        width: parent.width - x
        trackPicture: "shop.cloth.band"
    }

    Label {
        y: blend.y
        height: blend.height
        textKey: "shop.cloth.blend"
        bold: true
    }

    Slider {
        id: blend

        anchors.top: hue.bottom
        x: picker.captionWidth
        name: "shop.cloth.blend"
        width: parent.width - x
    }
}
