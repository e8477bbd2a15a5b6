import QtQuick
import Korvi

Item {
    anchors.fill: parent

    Page { name: "friends"; FriendsScreen {} }
    Page { name: "findFriends"; FindFriendsScreen {} }
    Page { name: "chat"; ChatScreen {} }
}
