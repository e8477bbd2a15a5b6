import QtQuick
import Korvi

// A square picture in a frame, whose rounded border also hides the picture's corners.
Item {
    id: avatar

    property alias name: picture.name
    // For a list row, which has an address instead of a model.
    property string source
    property int size: 64
    property color frame: Theme.cardEdge
    readonly property int border: Math.max(3, Math.round(size / 16))

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: avatar.border - 1
        source: avatar.source || (widget ? widget.source : "") || Theme.image("avatar")
        fillMode: Image.PreserveAspectCrop
        mipmap: true
    }

    Rectangle {
        anchors.fill: parent
        radius: avatar.border * 2.6
        color: "transparent"
        border.color: avatar.frame
        border.width: avatar.border
    }
}
