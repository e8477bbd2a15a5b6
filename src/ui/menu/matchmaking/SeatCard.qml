import QtQuick
import Korvi

// The face of a PlayerProfileUI.
Card {
    id: card

    required property string name
    property color accent: Theme.emerald
    property bool showsStake: true
    readonly property alias stake: stakeWell
    // The stake as it was before it flew into the pot.
    readonly property Widget prize: Widgets.get(name + ".prize")

    width: 320
    height: showsStake ? 392 : 322

    Avatar {
        id: portrait

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        name: card.name + ".picture"
        size: 208
        frame: card.accent

        View {
            id: slots

            anchors.fill: parent
            anchors.margins: portrait.border
            name: card.name + ".slots"
            clip: true

            Column {
                y: -(Widgets.get(card.name + ".strip").extras.y ?? 0) * slots.height

                Repeater {
                    model: 3

                    Picture {
                        required property int index

                        name: card.name + ".strip." + index
                        width: slots.width
                        height: slots.height
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.scrim }
                    GradientStop { position: 0.3; color: "transparent" }
                    GradientStop { position: 0.7; color: "transparent" }
                    GradientStop { position: 1; color: Theme.scrim }
                }
            }
        }
    }

    Rectangle {
        anchors { horizontalCenter: portrait.left; verticalCenter: portrait.top; horizontalCenterOffset: 8; verticalCenterOffset: 12 }
        width: 54
        height: 54
        radius: 27
        visible: presence.visible
        color: Theme.gold
        border { color: Theme.card; width: 4 }

        Label { anchors.centerIn: parent; name: card.name + ".level"; bold: true; color: Theme.textOnGold }
    }

    Rectangle {
        id: presence

        readonly property Widget widget: Widgets.get(card.name + ".presence")

        anchors { right: portrait.right; bottom: portrait.bottom; margins: -4 }
        width: 30
        height: 30
        radius: 15
        visible: widget.visible
        color: widget.color
        border { color: Theme.card; width: 5 }
    }

    Icon {
        anchors { right: parent.right; top: parent.top; margins: 14 }
        name: card.name + ".friend"
        icon: "friends"
    }

    Label {
        id: playerName

        anchors { top: portrait.bottom; topMargin: 18; left: parent.left; right: parent.right; margins: Theme.gap }
        height: 44
        name: card.name + ".name"
        size: Theme.fontHeading
        bold: true
        align: Text.AlignHCenter
    }

    Label {
        anchors { verticalCenter: playerName.verticalCenter; left: parent.horizontalCenter; leftMargin: -56 }
        name: card.name + ".waiting"
        size: Theme.fontHeading
        color: Theme.textDim
    }

    Rectangle {
        id: stakeWell

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 22 }
        height: 58
        radius: 14
        visible: card.showsStake
        opacity: card.prize.text.trim() !== "" ? 1 : 0.4
        color: Theme.well

        CoinAmount { anchors.centerIn: parent; name: card.name + ".coins" }
    }
}
