import QtQuick
import Korvi

// A lesser action, drawn like a link.
Pressable {
    property alias textKey: caption.textKey

    implicitWidth: Math.max(caption.implicitWidth + 16, 60)
    implicitHeight: Theme.touch

    Label {
        id: caption

        anchors.centerIn: parent
        size: 19
        color: Qt.lighter(Theme.blue, 1.3)
        font.underline: true
    }
}
