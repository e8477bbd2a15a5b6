import QtQuick
import Korvi

// Shows the model `name`, or the fixed text `textKey`, or whatever `text` is bound to. Never markup.
Text {
    id: label

    property string name
    property alias textKey: keyed.key
    property int size: Theme.fontBody
    property bool bold: false
    // The side a text of a left-to-right language keeps to.
    property int align: Text.AlignLeft
    readonly property Widget widget: Widgets.get(name)

    text: widget && widget.text !== "" ? widget.text : keyed.text
    visible: !widget || widget.visible
    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    horizontalAlignment: align
    verticalAlignment: Text.AlignVCenter
    font.family: keyed.fontFamily !== "" ? keyed.fontFamily : "Noto Sans"
    font.pixelSize: size
    font.bold: bold

    KeyedText {
        id: keyed
    }
}
