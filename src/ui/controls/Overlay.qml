import QtQuick
import Korvi

// Dims and blocks what lies below. Its children are centred on it by their own anchors.
View {
    id: overlay

    property alias scrim: dimmer.color

    anchors.fill: parent

    Rectangle {
        id: dimmer

        anchors.fill: parent
        color: Theme.scrim
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
