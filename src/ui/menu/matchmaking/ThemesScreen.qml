import QtQuick
import Korvi

Item {
    id: screen

    readonly property Widget page: Widgets.get("themes.page")

    ScreenHeader {
        screen: "themes"
        titleKey: "themes.title"

        CoinBar { name: "coinBar" }
    }

    ListView {
        id: carousel

        readonly property int pageWidth: 570

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -16 }
        height: 480
        orientation: ListView.Horizontal
        model: Widgets.get("themes.list").rows
        currentIndex: screen.page.value
        spacing: -40
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 220
        preferredHighlightBegin: (width - pageWidth) / 2
        preferredHighlightEnd: (width + pageWidth) / 2
        onCurrentIndexChanged: if (moving) screen.page.slide(currentIndex)

        delegate: ScrollItemSmoothScale {
            id: entry

            required property var row
            required property int index

            width: carousel.pageWidth
            height: carousel.height
            distance: x - carousel.contentX - carousel.preferredHighlightBegin
            scaleThreshold: width
            minAlpha: 0.68

            ThemeCard {
                anchors.fill: parent
                theme: entry.row
                chosen: entry.near
            }

            MouseArea {
                anchors.fill: parent
                onClicked: screen.page.slide(entry.index)
            }
        }
    }

    Row {
        id: dots

        anchors { top: carousel.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter }
        spacing: 10

        Repeater {
            model: carousel.count

            Rectangle {
                required property int index

                width: index === screen.page.value ? 28 : 10
                height: 10
                radius: 5
                color: index === screen.page.value ? Theme.gold : Theme.slate
            }
        }
    }

    Row {
        anchors { top: dots.bottom; topMargin: 18; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        IconButton { name: "themes.previous"; icon: "back"; size: 70 }
        Button { name: "themes.play"; textKey: "themes.play"; icon: "play"; fontSize: Theme.fontHeading; width: 300; height: 70 }
        IconButton { name: "themes.next"; icon: "forward"; size: 70 }
    }
}
