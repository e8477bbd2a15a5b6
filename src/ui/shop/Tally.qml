import QtQuick
import Korvi

// A number with its caption.
Rectangle {
    property alias name: number.name
    property alias textKey: caption.textKey

    height: 88
    radius: 14
    color: Theme.well
    border.color: Theme.cardEdge

    Column {
        anchors.centerIn: parent

        Label {
            id: number

            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.fontTitle
            lineHeight: 0.9
            bold: true
            color: Theme.gold
        }

        Label {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.fontSmall
            color: Theme.textDim
        }
    }
}
