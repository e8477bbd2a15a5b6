import QtQuick
import Korvi

// The face of a GameInfoUI.
View {
    id: pill

    property alias size: line.size
    property color edge: Theme.cardEdge

    anchors.horizontalCenter: parent.horizontalCenter
    width: line.width + 56
    height: line.height + 16

    Rectangle {
        anchors.fill: parent
        visible: line.text !== ""
        radius: Math.min(height / 2, 22)
        color: Qt.alpha(Theme.ground, 0.88)
        border.color: pill.edge
    }

    Label {
        id: line

        anchors.centerIn: parent
        name: pill.name + ".text"
        width: Math.min(implicitWidth, 860)
        size: 20
        bold: true
        align: Text.AlignHCenter
    }
}
