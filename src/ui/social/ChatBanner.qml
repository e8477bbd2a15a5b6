import QtQuick
import Korvi

// Tells of a support message during a match. It takes no presses, so it never costs a shot.
View {
    id: banner

    anchors.horizontalCenter: parent.horizontalCenter
    y: 124 - (1 - opacity) * 20
    width: Math.min(text.implicitWidth, 620) + face.width + 44
    height: Math.max(face.height, text.height) + 24

    Card { anchors.fill: parent }

    Avatar {
        id: face

        anchors.verticalCenter: parent.verticalCenter
        x: 12
        size: 48
        source: Theme.image("support")
    }

    Label {
        id: text

        name: banner.name + ".text"
        anchors.left: face.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 620)
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
