import QtQuick
import Korvi

// Stands in for the sign-in page of an outside provider.
Overlay {
    name: "chooser"

    Card {
        anchors.centerIn: parent
        width: 560
        height: column.height + 64

        Column {
            id: column

            anchors.centerIn: parent
            width: 480
            spacing: Theme.gap

            Label { name: "chooser.provider"; size: Theme.fontTitle; bold: true }

            Label {
                width: parent.width
                textKey: "chooser.standIn"
                size: 19
                color: Theme.textDim
                wrapMode: Text.Wrap
            }

            RowList {
                id: accounts

                name: "chooser.accounts"
                width: parent.width
                height: count * (Theme.touch + spacing)
                interactive: false

                delegate: Button {
                    required property var row
                    required property int index

                    list: accounts.widget
                    rowIndex: index
                    action: "choose"
                    width: accounts.width
                    text: row.name ?? ""
                    icon: "user"
                    tint: Theme.slate
                }
            }

            Field { name: "chooser.name"; hintKey: "chooser.name"; icon: "user"; width: parent.width; maximumLength: 32 }
            Button { name: "chooser.continue"; textKey: "chooser.continue"; width: parent.width }
        }

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 18
            name: "chooser.close"
            icon: "close"
            size: 52
        }
    }
}
