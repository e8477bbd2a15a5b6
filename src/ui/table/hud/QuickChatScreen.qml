import QtQuick
import Korvi

TableSheet {
    id: chat

    readonly property Widget emoji: Widgets.get("quickChat.emoji")
    readonly property Widget texts: Widgets.get("quickChat.texts")

    screen: "quickChat"
    cardWidth: 960
    cardHeight: 490

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 30

        Repeater {
            model: chat.emoji.rows

            Pressable {
                id: face

                required property var row
                required property int index

                list: chat.emoji
                rowIndex: index
                action: "send"
                width: 76
                height: 76

                Picture {
                    anchors.fill: parent
                    source: face.row.picture
                }
            }
        }
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        columns: 5
        spacing: 10

        Repeater {
            model: chat.texts.rows

            Button {
                required property var row
                required property int index

                list: chat.texts
                rowIndex: index
                action: "send"
                text: row.text
                fontSize: 19
                tint: Theme.slate
                width: 174
                height: 49
            }
        }
    }
}
