import QtQuick
import Korvi

// The face of the InfoManager `infoName`. `textKey` is its text until it is opened with another.
Overlay {
    id: info

    required property string infoName
    property alias textKey: body.textKey

    name: "info." + infoName

    Card {
        anchors.centerIn: parent
        width: 600
        height: column.height + 2 * 36
        scale: 0.9 + 0.1 * info.opacity

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * 40
            spacing: 28

            Label {
                id: body

                name: info.name + ".text"
                width: parent.width
                size: Theme.fontHeading
                wrapMode: Text.Wrap
                align: Text.AlignHCenter
            }

            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                name: info.name + ".close"
                textKey: "common.ok"
                width: 220
            }
        }
    }
}
