import QtQuick
import Korvi

// One player in a list, with the one button that the row's state offers.
Card {
    id: entry

    required property var row
    required property int index
    readonly property var looks: ({
        add: { tint: Theme.blue, icon: "plus" },
        challenge: { tint: Theme.emerald, icon: "cue" },
        sent: { tint: Theme.slate, icon: "clock" },
        accept: { tint: Theme.emerald, icon: "check" },
        decline: { tint: Theme.red, icon: "close" },
        remove: { tint: Theme.red, icon: "bin" },
        play: { tint: Theme.emerald, icon: "play" }
    })

    width: ListView.view.width
    height: 96

    Avatar {
        id: face

        anchors.verticalCenter: parent.verticalCenter
        x: 14
        size: 70
        source: entry.row.avatar
    }

    Column {
        anchors.left: face.right
        anchors.leftMargin: 18
        anchors.right: fee.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Label {
            width: parent.width
            height: 36 // a script that stands taller than Latin must not push the level down
            text: entry.row.playerName
            size: Theme.fontHeading - 2
            bold: true
        }

        Row {
            spacing: 6

            Label { textKey: "friends.level"; size: Theme.fontSmall; color: Theme.gold }
            Label { text: entry.row.playerLevel; size: Theme.fontSmall; color: Theme.gold; bold: true }
            Label {
                width: Math.min(implicitWidth, 300)
                leftPadding: 10
                text: entry.row.userName
                size: Theme.fontSmall
                color: Theme.textDim
            }
        }
    }

    Row {
        id: fee

        anchors.right: button.left
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? implicitWidth : 0
        visible: entry.row.fee !== ""
        spacing: 8

        Label { height: 32; textKey: "friends.fee"; size: Theme.fontSmall; color: Theme.textDim }
        Picture { art: "coin"; width: 32; height: 32 }
        Label { height: 32; text: entry.row.fee; color: Theme.gold; bold: true }
    }

    Button {
        id: button

        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        list: (entry.ListView.view as RowList).widget
        rowIndex: entry.index
        action: entry.row.action
        enabled: action !== "sent"
        textKey: "friends." + entry.row.action
        tint: entry.looks[entry.row.action].tint
        icon: entry.looks[entry.row.action].icon
    }
}
