import QtQuick
import Korvi

// A caption over a value, in a well.
Rectangle {
    property alias textKey: caption.textKey
    property alias name: value.name
    property alias valueColor: value.color
    property alias size: value.size

    height: 84
    radius: 14
    color: Theme.well

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap

        Label {
            id: caption

            width: parent.width
            align: Text.AlignHCenter
            size: Theme.fontSmall
            color: Theme.textDim
        }

        Label {
            id: value

            width: parent.width
            align: Text.AlignHCenter
            size: Theme.fontHeading
            bold: true
        }
    }
}
