import QtQuick
import QtQuick.Layouts
import Korvi

Item {
    id: screen

    readonly property Widget myPicture: Widgets.get("chat.myPicture")

    ScreenHeader {
        id: header

        screen: "chat"
        titleKey: "chat.title"

        Column {
            anchors.verticalCenter: parent.verticalCenter

            Label { anchors.right: parent.right; textKey: "chat.support"; bold: true }
            Label { textKey: "chat.subtitle"; size: Theme.fontSmall; color: Theme.textDim }
        }

        Avatar { source: Theme.image("support"); frame: Theme.gold }
    }

    Rectangle {
        id: well

        anchors { top: header.bottom; bottom: inputBar.top; horizontalCenter: parent.horizontalCenter }
        anchors.bottomMargin: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, 1224)
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.cardEdge

        RowList {
            // From 0 at the newest message to 1 at the oldest, in hundredths so that not every pixel is reported.
            readonly property real scroll: atYBeginning ? 1 : Math.max(0, Math.floor(
                100 * (1 - visibleArea.yPosition / Math.max(0.001, 1 - visibleArea.heightRatio))) / 100)

            name: "chat.messages"
            anchors.fill: parent
            anchors.margins: Theme.gap
            verticalLayoutDirection: ListView.BottomToTop
            reuseItems: true
            delegate: ChatItem { myPicture: screen.myPicture.source }
            onScrollChanged: widget.report("scroll", scroll)
            Component.onCompleted: widget.report("scroll", scroll)
        }

        View {
            name: "chat.empty"
            anchors.fill: parent

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; icon: "chat"; size: 72; opacity: 0.35 }
            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 36; textKey: "chat.empty"; color: Theme.textDim }
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            height: 50
            name: "chat.seeMore"
            textKey: "chat.seeMore"
            fontSize: Theme.fontSmall
            tint: Theme.blue
        }
    }

    View {
        id: inputBar

        name: "chat.inputBar"
        anchors { left: well.left; right: well.right; bottom: parent.bottom; bottomMargin: 22 }
        height: Theme.touch

        RowLayout {
            anchors.fill: parent
            spacing: 12

            Field { Layout.fillWidth: true; name: "chat.input"; hintKey: "chat.hint"; maximumLength: 4000 }
            IconButton { name: "chat.send"; icon: "send"; tint: Theme.emerald; implicitWidth: 96 }
        }
    }
}
