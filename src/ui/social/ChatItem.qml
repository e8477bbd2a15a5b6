import QtQuick
import Korvi

// One message: the player's own at the right, the administrator's at the left. It is as tall as its text.
Item {
    id: item

    required property var row
    required property int index
    property string myPicture
    readonly property bool mine: row.isMine
    readonly property int sizeOffset: 32 // what the bubble adds to the text, each way

    width: ListView.view.width
    height: messageBox.height + (unsent.visible ? unsent.height : 0) + (marker.visible ? marker.height : 0)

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

    // The player's text on its way to the server.
    Icon {
        anchors.right: messageBox.left
        anchors.rightMargin: 10
        anchors.bottom: messageBox.bottom
        visible: item.row.delivery === "sending"
        icon: "clock"
        size: 22
        opacity: 0.5
    }

    // The server did not take it: a tap sends it again.
    Pressable {
        id: unsent

        anchors.top: messageBox.bottom
        anchors.right: messageBox.right
        width: notice.width + 12
        height: 36
        list: (item.ListView.view as RowList)?.widget ?? null
        rowIndex: item.index
        action: "resend"
        visible: item.mine && item.row.delivery === "unsent"

        Row {
            id: notice

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft
            spacing: 8

            // An exclamation mark in a red disc.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                color: Theme.red

                Rectangle { x: 10.5; y: 5; width: 3; height: 9; radius: 1.5; color: Theme.text }
                Rectangle { x: 10.5; y: 16; width: 3; height: 3; radius: 1.5; color: Theme.text }
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "chat.notSent"
                size: Theme.fontSmall
                color: Theme.red
            }
        }
    }

    // Below the last message that had been read.
    Item {
        id: marker

        anchors.top: unsent.visible ? unsent.bottom : messageBox.bottom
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
