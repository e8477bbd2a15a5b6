import QtQuick
import QtQuick.Layouts
import Korvi

Item {
    ScreenHeader {
        id: header

        screen: "findFriends"
        titleKey: "friends.find"
    }

    RowLayout {
        id: tools

        anchors.top: header.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, 1224)
        spacing: 12

        Field {
            Layout.fillWidth: true
            name: "findFriends.query"
            hintKey: "friends.query"
            icon: "user"
            maximumLength: 200
        }

        Button { name: "findFriends.search"; textKey: "friends.search"; icon: "search"; implicitWidth: 220 }
    }

    RowList {
        name: "findFriends.hits"
        anchors { top: tools.bottom; bottom: parent.bottom; left: tools.left; right: tools.right }
        anchors.topMargin: 20
        bottomMargin: Theme.gap
        emptyKey: "friends.noHits"
        emptyIcon: "search"
        delegate: FriendRow {}
    }
}
