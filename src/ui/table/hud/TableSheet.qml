import QtQuick
import Korvi

// A card over the dimmed table. A tap beside it, or on its close button, presses "`screen`.back".
Item {
    id: sheet

    required property string screen
    property alias cardWidth: card.width
    property alias cardHeight: card.height
    default property alias content: card.data

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.scrim, 0.55)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: close.widget.click()
    }

    MouseArea {
        anchors.fill: card
    }

    Card {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 36
    }

    IconButton {
        id: close

        x: card.x + card.width - 34
        y: card.y - 16
        name: sheet.screen + ".back"
        icon: "close"
        size: 50
        tint: Theme.red
    }
}
