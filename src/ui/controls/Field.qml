import QtQuick
import Korvi

Rectangle {
    id: field

    property string name
    property alias hintKey: hint.textKey
    property alias icon: glyph.icon
    property alias maximumLength: entry.maximumLength
    property bool secret: false
    readonly property Widget widget: Widgets.get(name)
    readonly property bool isControl: true

    objectName: name
    implicitWidth: 420
    implicitHeight: Theme.touch
    visible: widget.visible
    enabled: widget.enabled
    radius: 14
    color: Theme.well
    border.color: entry.activeFocus ? Theme.emerald : Theme.cardEdge
    border.width: entry.activeFocus ? 2 : 1

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        size: 26
        opacity: 0.6
    }

    TextInput {
        id: entry

        anchors.fill: parent
        anchors.leftMargin: glyph.icon !== "" ? 54 : 18
        anchors.rightMargin: 18
        text: field.widget.text
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.emerald
        font.pixelSize: Theme.fontBody
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        onTextEdited: field.widget.edit(text)
        onAccepted: field.widget.click()
    }

    Label {
        id: hint

        anchors.fill: entry
        visible: entry.text === ""
        color: Theme.textDim
    }
}
