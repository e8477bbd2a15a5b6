import QtQuick
import Korvi

// A cue in a groove: take hold anywhere and pull it down.
MouseArea {
    id: slider

    readonly property Widget widget: Widgets.get(objectName)
    readonly property Widget cue: Widgets.get("cue.powerCue")
    readonly property bool isControl: true
    // The end of the groove still shows the cue's tip at full power.
    readonly property real travel: groove.height - 48
    property real restY

    objectName: "cue.power"
    width: 88
    height: 420
    visible: widget.visible
    enabled: widget.enabled
    opacity: enabled ? 1 : 0.55
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => restY = mouse.y - widget.value * travel
    onPositionChanged: mouse => widget.slide(Math.max(0, Math.min(1, (mouse.y - restY) / travel)))

    Card {
        anchors.centerIn: parent
        width: 60
        height: parent.height
        border.color: slider.pressed ? Theme.gold : Theme.cardEdge
        border.width: 2
    }

    Rectangle {
        id: groove

        anchors.centerIn: parent
        width: 40
        height: parent.height - 22
        radius: 10
        color: Theme.well
        clip: true

        Item {
            width: parent.width
            height: cuePicture.y + cuePicture.height / 2 - cuePicture.width / 2 - 4
            clip: true

            Rectangle {
                width: groove.width
                height: groove.height
                radius: groove.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.emerald }
                    GradientStop { position: 0.45; color: Theme.gold }
                    GradientStop { position: 0.9; color: Theme.red }
                }
            }
        }

        Repeater {
            model: 9

            Rectangle {
                required property int index

                anchors.horizontalCenter: parent.horizontalCenter
                y: (index + 1) * slider.travel / 10
                width: index === 4 ? 32 : 22
                height: 2
                color: Theme.text
                opacity: 0.2
            }
        }

        Picture {
            id: cuePicture

            name: "cue.powerCue"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4 + (width - height) / 2 + (1 - slider.cue.value) * slider.travel
            width: groove.height - 8
            height: 24
            rotation: -90
            fillMode: Image.Stretch
            mipmap: true
        }
    }

    Label {
        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        textKey: "cue.power"
        size: Theme.fontSmall
        bold: true
        color: Theme.textDim
        style: Text.Outline
        styleColor: Theme.ground
    }
}
