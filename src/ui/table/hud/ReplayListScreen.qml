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

    // A longer match than the card holds: the rows go on below.
    Rectangle {
        anchors.left: entries.left
        anchors.right: entries.right
        anchors.bottom: entries.bottom
        height: 64
        visible: !entries.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.card, 0) }
            GradientStop { position: 0.7; color: Theme.card }
        }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            icon: "down"
            size: 28
            opacity: 0.8
        }
    }
}
