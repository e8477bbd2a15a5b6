import QtQuick
import Korvi

View {
    name: "shop.download"
    width: 280
    height: 52

    Label {
        name: "shop.download.text"
        width: parent.width
        size: Theme.fontSmall
        color: Theme.textDim
    }

    Bar {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        name: "shop.download.bar"
        width: parent.width
    }
}
