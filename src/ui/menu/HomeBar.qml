import QtQuick
import Korvi

View {
    name: "playerBar"
    height: 104

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.ground, 0.6)

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.alpha(Theme.cardEdge, 0.6)
        }
    }

    Pressable {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        name: "home.profile"
        width: 330
        height: 76

        Avatar { name: "playerBar.photo"; size: 76; frame: Theme.gold }
        Label { name: "playerBar.name"; textKey: "profile.guest"; x: 90; width: 280; size: 24; bold: true }
        LevelBar { prefix: "playerBar"; x: 88; y: 38 }
    }

    Wordmark {
        anchors.centerIn: parent
        size: 36
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        Button { name: "home.offline"; textKey: "home.offline"; icon: "offline"; tint: Theme.red; height: 52; fontSize: 19 }
        Button {
            id: freeCoins

            name: "home.freeCoins"
            textKey: "home.freeCoins"
            icon: "play"
            height: 52
            fontSize: 19
            transform: Pulse { target: freeCoins }
        }

        CoinBar { name: "coinBar"; anchors.verticalCenter: parent.verticalCenter }
    }
}
