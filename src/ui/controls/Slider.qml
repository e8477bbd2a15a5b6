import QtQuick
import Korvi

MouseArea {
    id: slider

    property alias name: track.name
    // The name of a picture model that is drawn over the track.
    property alias trackPicture: band.name
    readonly property alias widget: track.widget
    readonly property bool isControl: true

    function follow(x: real) {
        widget.slide(Math.max(0, Math.min(1, (x - track.x) / track.width)));
    }

    objectName: name
    implicitWidth: 320
    implicitHeight: Theme.touch
    visible: widget.visible
    enabled: widget.enabled
    preventStealing: true
    onPressed: mouse => {
        widget.press();
        follow(mouse.x);
    }
    onPositionChanged: mouse => follow(mouse.x)
    onReleased: widget.release()
    onCanceled: widget.release()

    Bar {
        id: track

        anchors.centerIn: parent
        width: slider.width - knob.width
    }

    Picture {
        id: band

        anchors.centerIn: parent
        width: track.width
        height: 20
        fillMode: Image.Stretch
    }

    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: track.value * track.width
        width: 34
        height: 34
        radius: 17
        color: Theme.text
        border.color: Theme.emerald
        border.width: slider.pressed ? 6 : 4
    }
}
