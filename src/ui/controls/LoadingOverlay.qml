import QtQuick
import Korvi

Overlay {
    id: overlay

    property bool opaque: true

    Backdrop {
        visible: overlay.opaque
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "logo"
            width: 96
            height: 96

            NumberAnimation on rotation {
                running: overlay.visible
                from: 0
                to: 360
                duration: 1400
                loops: Animation.Infinite
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "common.loading"
            color: Theme.textDim
        }
    }
}
