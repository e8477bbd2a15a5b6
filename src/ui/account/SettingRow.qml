import QtQuick
import Korvi

// One line of the settings screen: icon, caption and, at the far end, the children. A language that reads from
// the right turns the line around.
Item {
    id: row

    property alias icon: glyph.icon
    property alias textKey: caption.textKey
    default property alias controls: tail.data
    readonly property bool turned: caption.rightToLeft

    width: parent.width
    height: 76

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        x: row.turned ? row.width - width : 0
        opacity: 0.75
    }

    Label {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        x: row.turned ? tail.width + 8 : 46
        width: row.width - tail.width - 54
    }

    Row {
        id: tail

        x: row.turned ? 0 : row.width - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
    }
}
