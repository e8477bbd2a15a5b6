import QtQuick
import Korvi

View {
    y: 110
    scale: 0.7 + 0.3 * opacity
    transformOrigin: Item.Top

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -7
        width: 18
        height: 18
        rotation: 45
        antialiasing: true
        color: Theme.text
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.text
    }
}
