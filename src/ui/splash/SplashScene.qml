import QtQuick
import Korvi

Item {
    Backdrop {}

    Column {
        anchors.centerIn: parent
        spacing: 14

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "splash"
            width: 520
            height: 300
        }

        Wordmark {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "splash.bar"
            width: 440
            height: 18
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "splash.racking"
            color: Theme.textDim
        }
    }
}
