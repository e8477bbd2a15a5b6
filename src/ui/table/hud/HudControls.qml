import QtQuick
import Korvi

Item {
    Row {
        x: 16
        y: 24
        spacing: 12

        IconButton { name: "hud.leave"; icon: "leave"; size: 56 }
        IconButton { name: "hud.share"; icon: "share"; size: 56 }
    }

    Row {
        x: parent.width - width - 16
        y: 24
        spacing: 12

        IconButton { name: "hud.chat"; icon: "chat"; size: 56 }
        IconButton { name: "hud.view"; icon: "view"; size: 56 }
    }

    ShotControls {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    View {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "replay"
        y: 22
        width: replayButtons.width
        height: replayButtons.height

        Row {
            id: replayButtons

            spacing: Theme.gap

            Button { name: "replay.picker"; icon: "down"; tint: Theme.slate; width: 260 }
            Button { name: "replay.play"; icon: "play"; textKey: "replay.play"; width: 200 }
        }
    }
}
