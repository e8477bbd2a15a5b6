import QtQuick
import Korvi

Overlay {
    id: window

    name: "update"

    Card {
        anchors.centerIn: parent
        width: 600
        height: column.height + 2 * 34
        scale: 0.9 + 0.1 * window.opacity

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * 40
            spacing: 20

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Picture { art: "shop/cues"; width: 110; height: 110 }
                Picture { art: "shop/tables"; width: 110; height: 110 }
                Picture { art: "shop/avatars"; width: 110; height: 110 }
            }

            Label {
                width: parent.width
                textKey: "update.title"
                size: Theme.fontTitle
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }

            Label {
                width: parent.width
                textKey: "update.body"
                wrapMode: Text.Wrap
                align: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Button { name: "update.close"; textKey: "update.skip"; width: 220; tint: Theme.slate }
                Button { name: "update.ok"; textKey: "update.update"; width: 220 }
            }
        }
    }
}
