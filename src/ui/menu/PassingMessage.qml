import QtQuick
import Korvi

// The face of a GameInfoUI.
View {
    id: message

    property color tint: Theme.cardEdge

    anchors.horizontalCenter: parent.horizontalCenter
    width: caption.width + 64
    height: caption.height + 28

    Card {
        anchors.fill: parent
        border.color: message.tint
        border.width: 2
    }

    Label {
        id: caption

        anchors.centerIn: parent
        name: message.name + ".text"
        align: Text.AlignHCenter
    }
}
