import QtQuick
import Korvi

// A toggle in the shape of a button, lit while it is on.
Pressable {
    id: control

    property alias textKey: caption.textKey
    property alias icon: glyph.icon
    property color litTint: Theme.blue
    readonly property bool checked: widget.checked

    implicitWidth: caption.text === "" ? Theme.touch : Math.max(200, content.width + 40)
    implicitHeight: Theme.touch
    onClicked: widget.toggle()

    ButtonFace {
        tint: control.checked ? control.litTint : Theme.cardTop
        sunk: control.pressed
    }

    Row {
        id: content

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        opacity: control.checked ? 1 : 0.7
        spacing: 10

        Icon { id: glyph; size: 28 }
        Label { id: caption; height: glyph.height; visible: text !== ""; bold: true }
    }
}
