import QtQuick
import Korvi

// A round pad whose mark follows the drag. The game works out the mark's place from the pointer itself.
MouseArea {
    id: pad

    property string name
    property alias art: face.art
    property alias markArt: mark.art
    property alias markSize: mark.width
    property alias textKey: caption.textKey
    readonly property Widget widget: Widgets.get(name)
    readonly property bool isControl: true
    // The game's knob moves against the drag, and its y points up.
    readonly property point knob: widget.extras.knob ?? Qt.point(0, 0)

    objectName: name
    width: 84
    height: width
    visible: widget.visible
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: widget.press()
    Component.onCompleted: widget.report("radius", (width - markSize) / 2)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -5
        radius: width / 2
        color: Theme.well
        border.color: pad.pressed ? Theme.gold : Theme.cardEdge
        border.width: 2
    }

    Picture {
        id: face

        anchors.fill: parent
    }

    Picture {
        id: mark

        x: (pad.width - width) / 2 - pad.knob.x
        y: (pad.height - height) / 2 + pad.knob.y
        height: width
    }

    Label {
        id: caption

        anchors.top: parent.bottom
        anchors.topMargin: 7
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.fontSmall
        bold: true
        color: Theme.textDim
        style: Text.Outline
        styleColor: Theme.ground
    }
}
