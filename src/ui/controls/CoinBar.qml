import QtQuick
import Korvi

// The player's coins.
Rectangle {
    property alias name: amount.name

    implicitWidth: Math.max(156, amount.implicitWidth + 84)
    implicitHeight: 48
    radius: height / 2
    color: Theme.well
    border.color: Theme.cardEdge

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        x: -4
        art: "coin"
        width: 54
        height: 54
    }

    Label {
        id: amount

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 20
        size: 24
        bold: true
        color: Theme.gold
    }
}
