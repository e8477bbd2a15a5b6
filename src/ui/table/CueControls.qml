import QtQuick
import Korvi

// The controls beside the table. Wherever no control takes the pointer, it moves the cue.
Item {
    // The players' panels and the gaps between the controls are no part of the cue-movement area.
    MouseArea {
        width: parent.width
        height: 96
    }

    MouseArea {
        anchors.right: parent.right
        width: 130
        height: parent.height
    }

    PowerSlider {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 24
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -48
        spacing: 56

        KnobPad {
            name: "cue.spinPad"
            art: "cue/spin-ball"
            markArt: "cue/spin-dot"
            markSize: 22
            textKey: "cue.spin"
        }

        KnobPad {
            name: "cue.cameraPad"
            art: "cue/camera-pad"
            markArt: "cue/camera-knob"
            markSize: 38
            textKey: "cue.camera"
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: Widgets.get("cue.blocker").visible
    }

    CueNotice {
        name: "cue.waiting"
        textKey: "cue.waiting"
    }

    CueNotice {
        name: "cue.noReplay"
        textKey: "cue.noReplay"
    }
}
