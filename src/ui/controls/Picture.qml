import QtQuick
import Korvi

// Shows the model `name`; without one, or while that is empty, the file assets/images/`art`.svg.
Image {
    property string name
    property string art
    readonly property Widget widget: Widgets.get(name)

    source: widget && widget.source !== "" ? widget.source : art !== "" ? Theme.image(art) : ""
    visible: !widget || widget.visible
    sourceSize.width: Math.ceil(width * Theme.scale)
    sourceSize.height: Math.ceil(height * Theme.scale)
    fillMode: Image.PreserveAspectFit
}
