import QtQuick
import Korvi

// The face of a RoomsListManager.
RowList {
    id: rooms

    emptyKey: "search.noRooms"
    emptyIcon: "search"

    delegate: Pressable {
        id: entry

        required property var row
        required property int index

        list: rooms.widget
        rowIndex: index
        action: "select"
        width: rooms.width
        height: 88
        onPressedChanged: if (pressed) rooms.widget.act(index, "down")

        Card { anchors.fill: parent }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            spacing: entry.row.cardGap ?? 0

            Repeater {
                model: entry.row.cards

                Row {
                    id: card

                    required property var modelData

                    spacing: Theme.gap

                    Avatar { source: card.modelData.picture }
                    Label { text: card.modelData.name; width: 200; height: 64; bold: true }
                    Label { text: card.modelData.level; width: 40; height: 64; color: Theme.textDim }
                    Label { text: card.modelData.prize; width: 80; height: 64; color: Theme.gold }
                }
            }
        }
    }
}
