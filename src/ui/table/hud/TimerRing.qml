import QtQuick
import Korvi

// What is left of a turn, as an arc. Its thick rim also rounds off the square picture beneath.
Rectangle {
    id: ring

    required property string name
    readonly property Widget widget: Widgets.get(name)
    readonly property bool running: widget.value > 0
    // The arc is repainted only when it has shrunk by a whole degree.
    readonly property int degrees: Math.ceil(widget.value * 360)

    radius: width / 2
    color: "transparent"
    border.color: Theme.well
    border.width: 14.5
    onDegreesChanged: arc.requestPaint()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Theme.cardEdge
        border.width: 2
    }

    Canvas {
        id: arc

        anchors.centerIn: parent
        width: ring.width * Theme.scale
        height: width
        scale: 1 / Theme.scale
        visible: ring.running
        onPaint: {
            const pen = getContext("2d");
            const top = -Math.PI / 2;
            pen.reset();
            pen.strokeStyle = ring.widget.color;
            pen.lineWidth = width * 0.085;
            pen.lineCap = "round";
            pen.arc(width / 2, width / 2, width * 0.42, top - ring.degrees * Math.PI / 180, top);
            pen.stroke();
        }

        SequentialAnimation on opacity {
            running: ring.running && ring.widget.extras.Play === true
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 0.5; duration: 350 }
            NumberAnimation { to: 1; duration: 350 }
        }
    }
}
