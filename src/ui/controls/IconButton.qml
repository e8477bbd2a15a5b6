import QtQuick
import Korvi

// A square button, with an optional caption below it.
Pressable {
    id: button

    property alias icon: glyph.icon
    property alias textKey: caption.textKey
    property int size: Theme.touch
    property color tint: Theme.slate

    implicitWidth: size
    implicitHeight: size

    ButtonFace {
        tint: button.tint
        sunk: button.pressed
        radius: button.size * 0.26
    }

    Icon {
        id: glyph

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        size: button.size * 0.54
    }

    Label {
        id: caption

        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.fontSmall
        bold: true
    }
}
