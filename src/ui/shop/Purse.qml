import QtQuick
import Korvi

// A count of coins.
Rectangle {
    property alias name: amount.name

    width: Math.max(170, amount.implicitWidth + 92)
    height: 52
    radius: height / 2
    color: Theme.well
    border.color: Theme.cardEdge

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: 5
        art: "coin"
        width: 42
        height: 42
    }

    Label {
        id: amount

        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontHeading
        bold: true
        color: Theme.gold
    }
}
