import QtQuick
import Korvi

// The face of a Popup.
Overlay {
    id: dialog

    property int cardWidth: 600

    Card {
        anchors.centerIn: parent
        width: dialog.cardWidth
        height: column.height + 2 * 34
        scale: 0.9 + 0.1 * dialog.opacity

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * 40
            spacing: 22

            Label {
                name: dialog.name + ".title"
                width: parent.width
                size: Theme.fontTitle
                bold: true
                color: Theme.gold
                align: Text.AlignHCenter
            }

            Label {
                name: dialog.name + ".body"
                width: parent.width
                bottomPadding: 8
                wrapMode: Text.Wrap
                maximumLineCount: 9
                align: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Button {
                    name: dialog.name + ".cancel"
                    width: 220
                    tint: Theme.slate
                }

                Button {
                    name: dialog.name + ".ok"
                    width: 220
                }
            }
        }
    }
}
