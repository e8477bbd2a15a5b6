import QtQuick
import Korvi

Item {
    id: home

    readonly property bool offline: Widgets.get("home.offline").visible
    // Where the tournament's clock shows while this screen rests, at the same place: the scene keeps the screen as a
    // picture, and the clock changes each second. This screen then lies at the item's origin.
    property Item clockLayer: null
    // The language reads from the right, and the screen turns with it, as the others do.
    readonly property bool turned: featured.rightToLeft
    readonly property int direction: turned ? Qt.RightToLeft : Qt.LeftToRight

    component DockButton: IconButton {
        property bool locked: false

        textKey: name
        size: 68
        enabled: widget.enabled && !locked
        opacity: enabled ? 1 : 0.4
    }

    HomeBar {
        id: bar

        width: parent.width
        turned: home.turned
    }

    Row {
        id: modes

        readonly property real room: dock.y - bar.height
        readonly property real fullWidth: Math.min(home.width - 2 * Theme.margin, 1460)

        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + (room - height) / 2
        height: Math.min(room - 48, 640)
        spacing: Theme.gap
        layoutDirection: home.direction

        ModeCard {
            id: featured

            name: "home.oneOnOne"
            art: "oneOnOne"
            tint: "#12946a"
            featured: true
            locked: home.offline
            trailingSpace: playSign.width + 12
            width: Math.round(modes.fullWidth * 0.355)
            height: modes.height

            IconButton {
                id: playSign

                x: featured.rightToLeft ? 26 : parent.width - width - 26
                y: parent.height - height - 26
                icon: "play"
                size: 68
                tint: Qt.darker(Theme.gold, 1.1)
                enabled: false // the whole card is the button
            }
        }

        Grid {
            id: grid

            readonly property real cellWidth: (modes.fullWidth - featured.width - 2 * spacing) / 2
            readonly property real cellHeight: (modes.height - spacing) / 2

            columns: 2
            spacing: Theme.gap
            layoutDirection: home.direction

            ModeCard {
                id: tournament

                name: "home.tournament"
                art: "tournament"
                tint: "#7a48cf"
                locked: home.offline
                width: grid.cellWidth
                height: grid.cellHeight

                Countdown {
                    // A pressed card shrinks and a dimmed one shades its clock: the clock then stays on it.
                    readonly property bool lifted: home.clockLayer !== null && home.clockLayer.visible
                                                   && tournament.scale === 1 && !tournament.dimmed
                    readonly property point place: Qt.point(tournament.rightToLeft ? tournament.width - width - 18 : 18,
                                                           tournament.height - height - 20)

                    parent: lifted ? home.clockLayer : tournament
                    x: place.x + (lifted ? modes.x + grid.x + tournament.x : 0)
                    y: place.y + (lifted ? modes.y + grid.y + tournament.y : 0)
                }
            }

            ModeCard {
                name: "home.friends"
                art: "friends"
                tint: "#2f7be0"
                locked: home.offline
                width: grid.cellWidth
                height: grid.cellHeight
            }

            ModeCard { name: "home.computer"; art: "computer"; tint: "#1b8ba3"; width: grid.cellWidth; height: grid.cellHeight }
            ModeCard { name: "home.twoPlayers"; art: "twoPlayers"; tint: "#cf5a3c"; width: grid.cellWidth; height: grid.cellHeight }
        }
    }

    Row {
        id: dock

        anchors.horizontalCenter: parent.horizontalCenter
        y: home.height - 116
        spacing: 60
        layoutDirection: home.direction

        DockButton { name: "home.store"; icon: "cue"; locked: home.offline }
        DockButton { id: shop; name: "home.shop"; icon: "shop"; transform: Pulse { target: shop } }
        DockButton { name: "home.replay"; icon: "replay" }
        DockButton { name: "home.chat"; icon: "chat"; locked: home.offline; ChatBadge {} }
        DockButton { name: "home.settings"; icon: "settings" }
    }

    Label {
        x: home.turned ? home.width - width - 18 : 18
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        name: "home.ping"
        size: 14
        color: Theme.textDim
        opacity: 0.7
    }
}
