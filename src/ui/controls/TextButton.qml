import QtQuick
import Korvi

// A lesser action, drawn like a link.
Pressable {
    property alias textKey: caption.textKey

    implicitWidth: caption.implicitWidth
    implicitHeight: 40

    Label {
        id: caption

        anchors.centerIn: parent
        size: 19
        color: Qt.lighter(Theme.blue, 1.3)
        font.underline: true
    }
}
