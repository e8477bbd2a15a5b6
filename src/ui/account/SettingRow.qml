import QtQuick
import Korvi

// One line of the settings screen. Children go at its right end.
Item {
    id: row

    property alias icon: glyph.icon
    property alias textKey: caption.textKey
    default property alias controls: tail.data

    width: parent.width
    height: 76

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        opacity: 0.75
    }

    Label {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        x: 46
        width: tail.x - x - 8
    }

    Row {
        id: tail

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
    }
}
