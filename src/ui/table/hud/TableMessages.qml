import QtQuick
import Korvi

Item {
    anchors.fill: parent

    MessagePill {
        name: "hud.info"
        y: 108
    }

    View {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        name: "hud.banner"
        y: parent.height * 0.29
        width: 620
        height: 64

        Repeater {
            model: [
                { y: 0, height: banner.height, color: Qt.alpha(Theme.ground, 0.8) },
                { y: 0, height: 2, color: Theme.gold },
                { y: banner.height - 2, height: 2, color: Theme.gold }
            ]

            Rectangle {
                id: band

                required property var modelData

                y: modelData.y
                width: banner.width
                height: modelData.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0; color: Qt.alpha(band.modelData.color, 0) }
                    GradientStop { position: 0.25; color: band.modelData.color }
                    GradientStop { position: 0.75; color: band.modelData.color }
                    GradientStop { position: 1; color: Qt.alpha(band.modelData.color, 0) }
                }
            }
        }

        Label {
            anchors.centerIn: parent
            name: "hud.banner.text"
            size: 32
            bold: true
            color: Theme.gold
        }
    }
}
