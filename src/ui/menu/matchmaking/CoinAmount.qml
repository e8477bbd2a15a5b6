import QtQuick
import Korvi

// A coin and an amount: the model `name`'s, or `text`.
Row {
    id: amount

    property alias name: figure.name
    property alias text: figure.text
    property int size: Theme.fontHeading

    spacing: size * 0.3
    opacity: figure.text.trim() !== "" ? 1 : 0

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        art: "coin"
        width: amount.size * 1.15
        height: width
    }

    Label {
        id: figure

        size: amount.size
        bold: true
        color: Theme.gold
    }
}
