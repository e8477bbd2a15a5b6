import QtQuick
import QtQuick.Layouts
import Korvi

Item {
    ScreenHeader {
        id: header

        screen: "friends"
        titleKey: "friends.title"

        Button { name: "friends.find"; textKey: "friends.find"; icon: "plus" }
    }

    RowLayout {
        id: tools

        anchors.top: header.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, 1224)
        spacing: 12

        SwitchButton { name: "friends.friendsTab"; textKey: "friends.friendsTab"; icon: "friends" }
        SwitchButton { name: "friends.challengesTab"; textKey: "friends.challengesTab"; icon: "trophy" }
        Item { Layout.fillWidth: true }
        Field { name: "friends.filter"; hintKey: "friends.filter"; icon: "search"; maximumLength: 100 }
        SwitchButton { name: "friends.removeMode"; icon: "bin"; litTint: Theme.red }
    }

    Item {
        anchors { top: tools.bottom; bottom: parent.bottom; left: tools.left; right: tools.right }
        anchors.topMargin: 20

        View {
            name: "friends.friendsPanel"
            anchors.fill: parent

            RowList {
                name: "friends.list"
                anchors.fill: parent
                bottomMargin: Theme.gap
                emptyKey: "friends.noFriends"
                emptyIcon: "friends"
                delegate: FriendRow {}
            }
        }

        View {
            name: "friends.challengesPanel"
            anchors.fill: parent

            RowList {
                name: "friends.challenges"
                anchors.fill: parent
                bottomMargin: Theme.gap
                emptyKey: "friends.noChallenges"
                emptyIcon: "trophy"
                delegate: FriendRow {}
            }
        }
    }
}
