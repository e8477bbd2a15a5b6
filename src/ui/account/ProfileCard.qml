import QtQuick
import Korvi

// The face of a PlayerViewInfoUI. Children go into its upper part, beside the close button.
Overlay {
    id: profile

    default property alias actions: actionRow.data

    component Statistic: Rectangle {
        property alias name: figure.name
        property alias textKey: caption.textKey
        property alias tint: figure.color

        width: 148
        height: 112
        radius: 14
        color: Theme.well

        Label {
            id: figure

            y: 12
            width: parent.width
            size: 32
            bold: true
            align: Text.AlignHCenter
        }

        Label {
            id: caption

            x: 6
            y: 58
            width: parent.width - 12
            height: 48
            size: Theme.fontSmall
            color: Theme.textDim
            align: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 0.85
        }
    }

    Card {
        anchors.centerIn: parent
        width: 860
        height: 460
        scale: 0.9 + 0.1 * profile.opacity

        Avatar {
            id: photo

            x: 36
            y: 36
            name: profile.name + ".photo"
            size: 152
            frame: Theme.gold
        }

        Column {
            anchors.left: photo.right
            anchors.leftMargin: 28
            anchors.verticalCenter: photo.verticalCenter
            spacing: 6

            Label {
                name: profile.name + ".name"
                textKey: "profile.guest"
                width: 540
                size: Theme.fontTitle
                bold: true
            }

            Label {
                name: profile.name + ".userName"
                width: 320
                color: Theme.textDim
            }

            LevelBar {
                prefix: profile.name
                width: 300
                height: 46
            }
        }

        Row {
            id: actionRow

            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.bottom: photo.bottom
        }

        Row {
            x: 36
            y: 216
            spacing: 12

            Statistic { name: profile.name + ".winnings"; textKey: "profile.winnings"; tint: Theme.gold }
            Statistic { name: profile.name + ".gamesWon"; textKey: "profile.gamesWon" }
            Statistic { name: profile.name + ".winRate"; textKey: "profile.winRate" }
            Statistic { name: profile.name + ".streak"; textKey: "profile.streak" }
            Statistic { name: profile.name + ".bestStreak"; textKey: "profile.bestStreak" }
        }

        Rectangle {
            x: 36
            y: 344
            width: 788
            height: 80
            radius: 14
            color: Theme.well

            Picture {
                anchors.centerIn: parent
                name: profile.name + ".cue"
                width: 744
                height: 40
            }
        }

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 18
            name: profile.name + ".close"
            icon: "close"
            size: 52
        }
    }
}
