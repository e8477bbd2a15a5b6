import QtQuick
import Korvi

Row {
    id: coins

    property alias name: amount.name
    property int size: Theme.fontBody

    spacing: 8

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        art: "coin"
        width: coins.size * 1.2
        height: width
    }

    Label {
        id: amount

        size: coins.size
        bold: true
        color: Theme.gold
    }
}
