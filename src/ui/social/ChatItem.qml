import QtQuick
import Korvi

// One message: the player's own at the right, the administrator's at the left. It is as tall as its text.
Item {
    id: item

    required property var row
    property string myPicture
    readonly property bool mine: row.isMine
    readonly property int sizeOffset: 32 // what the bubble adds to the text, each way

    width: ListView.view.width
    height: messageBox.height + (marker.visible ? marker.height : 0)

    Avatar {
        id: face

        x: item.mine ? parent.width - width : 0
        size: 56
        source: item.mine ? item.myPicture : Theme.image("support")
    }

    Rectangle {
        id: messageBox

        x: item.mine ? face.x - width - 12 : face.width + 12
        width: messageText.width + item.sizeOffset
        height: messageText.height + item.sizeOffset
        radius: Theme.radius
        color: item.mine ? Qt.darker(Theme.emerald, 1.5) : Theme.cardTop

        Label {
            id: messageText

            anchors.centerIn: parent
            width: Math.min(implicitWidth, item.width * 0.68)
            text: item.row.text
            horizontalAlignment: undefined // by the message's own direction
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    // Below the last message that had been read.
    Item {
        id: marker

        anchors.top: messageBox.bottom
        width: parent.width
        height: 46
        visible: item.row.hasMarker

        Rectangle {
            anchors.verticalCenter: pill.verticalCenter
            width: parent.width
            height: 1
            color: Theme.gold
            opacity: 0.5
        }

        Rectangle {
            id: pill

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: caption.width + 32
            height: 32
            radius: height / 2
            color: Theme.gold

            Label {
                id: caption

                anchors.centerIn: parent
                textKey: "chat.unread"
                size: Theme.fontSmall
                bold: true
                color: Theme.textOnGold
            }
        }
    }
}
