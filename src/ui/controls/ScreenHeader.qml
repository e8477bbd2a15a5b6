import QtQuick
import Korvi

// The back button "`screen`.back" and the title. Children go at its right end.
Item {
    id: header

    required property string screen
    property alias titleKey: title.textKey
    default property alias extras: tail.data
    // The title's language reads from the right.
    readonly property alias rightToLeft: title.rightToLeft

    width: parent.width
    height: 104

    IconButton {
        id: back

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        name: header.screen + ".back"
        icon: "back"
    }

    Label {
        id: title

        anchors.left: back.right
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontTitle
        bold: true
    }

    Row {
        id: tail

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
