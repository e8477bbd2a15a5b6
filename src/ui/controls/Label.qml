import QtQuick
import Korvi

// Shows the model `name`, or the fixed text `textKey`, or whatever `text` is bound to. Never markup.
Text {
    id: label

    property string name
    property alias textKey: keyed.key
    property int size: Theme.fontBody
    property bool bold: false
    // As in a left-to-right language. A fixed text keeps to the side on which its language begins.
    property alias align: keyed.designedAlignment
    property real marginLeft: padding
    property real marginRight: padding
    readonly property Widget widget: Widgets.get(name)
    // The language reads from the right: what stands beside the label changes sides too.
    readonly property bool rightToLeft: keyed.rightToLeft
    readonly property bool fixed: keyed.key !== "" && (!widget || widget.text === "")

    text: widget && widget.text !== "" ? widget.text : keyed.text
    visible: !widget || widget.visible
    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    horizontalAlignment: keyed.alignment
    verticalAlignment: Text.AlignVCenter
    leftPadding: keyed.marginsSwapped ? marginRight : marginLeft
    rightPadding: keyed.marginsSwapped ? marginLeft : marginRight
    font.family: fixed ? keyed.fontFamily : "Noto Sans"
    font.pixelSize: size
    font.bold: bold

    KeyedText {
        id: keyed
    }
}
