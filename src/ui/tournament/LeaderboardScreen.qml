import QtQuick
import Korvi

Item {
    id: screen

    readonly property int rowHeight: 72
    readonly property int rowStep: rowHeight + entries.spacing

    ScreenHeader {
        id: header

        screen: "leaderboard"
        titleKey: "tournament.leaderboard"
    }

    RowList {
        id: entries

        readonly property real scrolled: contentY - originY

        function reportEdges() {
            widget.report("topPosition", scrolled / screen.rowStep);
            widget.report("botPosition", (scrolled + height - screen.rowHeight) / screen.rowStep);
        }

        anchors.left: parent.left
        anchors.right: side.left
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: 0
        name: "leaderboard.list"
        emptyKey: "tournament.empty"
        emptyIcon: "trophy"
        reuseItems: true
        onScrolledChanged: reportEdges()
        onHeightChanged: reportEdges()

        delegate: LeaderboardEntry {
            width: entries.width
            list: entries.widget
        }
    }

    Repeater {
        id: own

        readonly property Widget widget: Widgets.get("leaderboard.own")
        readonly property string place: widget.extras.place ?? "bottom"

        model: widget.rows

        delegate: LeaderboardEntry {
            x: entries.x
            y: entries.y + (own.place === "top" ? 0
                          : own.place === "bottom" ? entries.height - height
                          : (row.MyRank - 1) * screen.rowStep - entries.scrolled)
            width: entries.width
            list: own.widget
            // On its row, the list's own entry shows the same and lets a drag scroll.
            visible: own.place !== "onItsRow"
        }
    }

    Card {
        id: side

        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.topMargin: 0
        width: 420

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * 22
            spacing: 12

            Row {
                Repeater {
                    model: 3

                    delegate: Column {
                        id: prize

                        required property int index

                        width: (side.width - 2 * 22) / 3

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            art: "tournament/medal" + (prize.index + 1)
                            width: 96
                            height: 96
                        }

                        PrizeAmount {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "leaderboard.prize" + (prize.index + 1)
                            size: 20
                        }
                    }
                }
            }

            Figure {
                width: parent.width
                textKey: "tournament.pool"
                name: "leaderboard.pool"
                valueColor: Theme.gold
            }

            Figure {
                width: parent.width
                textKey: "tournament.endsIn"
                name: "leaderboard.timer"
            }

            Row {
                width: parent.width
                spacing: 12

                Figure {
                    width: (parent.width - 12) / 2
                    textKey: "tournament.gamesLeft"
                    name: "leaderboard.games"
                }

                Figure {
                    width: (parent.width - 12) / 2
                    textKey: "tournament.gamesToday"
                    name: "leaderboard.gamesToday"
                }
            }

            Button {
                width: parent.width
                height: 76
                name: "leaderboard.play"
                textKey: "tournament.play"
                icon: "play"
                fontSize: Theme.fontHeading
            }
        }
    }
}
