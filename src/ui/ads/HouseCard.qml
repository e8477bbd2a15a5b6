import QtQuick
import Korvi

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: "#0d5c44" }
        GradientStop { position: 1; color: "#04211c" }
    }

    Column {
        anchors.centerIn: parent
        spacing: 10

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "splash"
            width: 520
            height: 300
        }

        Wordmark {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 64
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "ad.slogan"
            size: Theme.fontTitle
        }
    }

    Label {
        x: Theme.margin
        y: Theme.margin
        textKey: "ad.standIn"
        size: Theme.fontSmall
        opacity: 0.7
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Rectangle {
            width: Theme.touch
            height: width
            radius: width / 2
            visible: countdown.widget.visible
            color: Theme.scrim
            border.color: Theme.gold
            border.width: 3

            Label {
                id: countdown

                anchors.centerIn: parent
                name: "ad.countdown"
                size: Theme.fontHeading
                bold: true
            }
        }

        IconButton {
            name: "ad.close"
            icon: "close"
        }
    }
}
