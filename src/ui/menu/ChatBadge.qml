import QtQuick
import Korvi

View {
    anchors.horizontalCenter: parent.right
    y: -10
    name: "home.chatBadge"
    width: Math.max(height, count.width + 14)
    height: 30

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.red
        border.color: Theme.text
        border.width: 2
    }

    Label { id: count; anchors.centerIn: parent; name: "home.chatBadge.count"; size: 16; bold: true }
}
