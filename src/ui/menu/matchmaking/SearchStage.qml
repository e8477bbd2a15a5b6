import QtQuick
import Korvi

// What both search screens have: two seats that face each other, and the status below them.
Item {
    id: stage

    required property string screen
    property alias titleKey: header.titleKey
    property bool hasStakes: true
    readonly property alias mainCard: main
    readonly property alias opponentCard: opponent

    ScreenHeader { id: header; screen: stage.screen }

    SeatCard {
        id: main

        anchors { right: parent.horizontalCenter; rightMargin: 170; verticalCenter: parent.verticalCenter }
        name: stage.screen + ".main"
        showsStake: stage.hasStakes
    }

    SeatCard {
        id: opponent

        anchors { left: parent.horizontalCenter; leftMargin: 170; verticalCenter: parent.verticalCenter }
        name: stage.screen + ".opponent"
        accent: Theme.red
        showsStake: stage.hasStakes
    }

    Item {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        y: main.y + 62
        width: 140
        height: 140

        Repeater {
            model: 3

            // Ripples, while the search goes on.
            Rectangle {
                required property int index
                readonly property real phase: (ripple.phase + index / 3) % 1

                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border { color: Theme.emerald; width: 2 }
                scale: 0.7 + 1.3 * phase
                opacity: (1 - phase) * (1 - versus.opacity)
            }
        }

        Picture {
            id: ripple

            property real phase

            anchors.centerIn: parent
            art: "logo"
            width: 96
            height: 96
            opacity: 1 - versus.opacity

            NumberAnimation on phase { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: !versus.shown }
        }

        View {
            id: versus

            anchors.fill: parent
            name: stage.screen + ".versus"
            scale: 2 - opacity

            Picture { anchors.centerIn: parent; art: "versus"; width: 210; height: 210 }

            Label {
                anchors.centerIn: parent
                textKey: "search.versus"
                size: 60
                bold: true
                font.italic: true
                color: Theme.textOnGold
            }
        }
    }

    Label {
        anchors { top: main.bottom; topMargin: 44; horizontalCenter: parent.horizontalCenter }
        name: stage.screen + ".status"
        size: Theme.fontHeading
        opacity: widget.extras.alpha ?? 1
    }
}
