import QtQuick
import Korvi

Pressable {
    id: button

    property alias textKey: caption.textKey
    property alias text: caption.text
    property alias icon: glyph.icon
    property alias fontSize: caption.size
    property color tint: Theme.emerald

    implicitWidth: Math.max(160, caption.implicitWidth + (glyph.visible ? glyph.width + 10 : 0) + 48)
    implicitHeight: Theme.touch

    ButtonFace {
        tint: button.tint
        sunk: button.pressed
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        spacing: 10

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            visible: icon !== ""
            size: 28
        }

        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            name: button.name
            width: Math.min(implicitWidth, button.width - 24 - (glyph.visible ? glyph.width + 10 : 0))
            bold: true
            align: Text.AlignHCenter
            lineHeight: 0.9
            color: Qt.colorEqual(button.tint, Theme.gold) ? Theme.textOnGold : Theme.text
        }
    }
}
