import QtQuick
import Korvi

TableSheet {
    screen: "replayList"
    cardWidth: 380
    cardHeight: 500

    RowList {
        id: entries

        anchors.fill: parent
        anchors.margins: Theme.margin
        name: "replay.entries"
        emptyKey: "replay.empty"
        emptyIcon: "replay"
        currentIndex: widget.extras.selected ?? 0

        delegate: Button {
            required property var row
            required property int index

            list: entries.widget
            rowIndex: index
            action: "pick"
            text: row.text
            tint: ListView.isCurrentItem ? Theme.emerald : Theme.slate
            width: entries.width
            height: 54
        }
    }
}
