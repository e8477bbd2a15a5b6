import QtQuick
import Korvi

View {
    id: bar

    // The language reads from the right: the player's picture and name go to the right, the coins to the left.
    property bool turned: false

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
        id: profile

        anchors.verticalCenter: parent.verticalCenter
        x: bar.turned ? bar.width - width - Theme.margin : Theme.margin
        name: "home.profile"
        width: 330
        height: 76

        Avatar { x: bar.turned ? profile.width - width : 0; name: "playerBar.photo"; size: 76; frame: Theme.gold }
        Label {
            x: bar.turned ? profile.width - 90 - width : 90
            name: "playerBar.name"
            textKey: "profile.guest"
            width: 280
            size: 24
            bold: true
        }
        LevelBar {
            x: bar.turned ? profile.width - 88 - width : 88
            y: 38
            prefix: "playerBar"
            turned: bar.turned
        }
    }

    Wordmark {
        anchors.centerIn: parent
        size: 36
    }

    Row {
        x: bar.turned ? Theme.margin : bar.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        layoutDirection: bar.turned ? Qt.RightToLeft : Qt.LeftToRight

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
