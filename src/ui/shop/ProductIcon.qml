import QtQuick
import Korvi

// A product's picture on its plinth, with the owned or locked mark.
Rectangle {
    id: plinth

    required property var product

    radius: 14
    border.color: Theme.cardEdge
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.well }
        GradientStop { position: 1; color: "#1b3560" }
    }

    Picture {
        anchors.fill: parent
        anchors.margins: 6
        source: plinth.product.icon ?? ""
        mipmap: true
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -4
        visible: !!plinth.product.state
        width: 30
        height: 30
        radius: 15
        color: plinth.product.owned ? Theme.emerald : Theme.slate
        border.color: Theme.card
        border.width: 2

        Picture {
            anchors.fill: parent
            anchors.margins: 6
            source: plinth.product.state ?? ""
        }
    }
}
