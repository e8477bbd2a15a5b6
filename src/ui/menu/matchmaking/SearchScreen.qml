import QtQuick
import Korvi

SearchStage {
    id: stage

    screen: "search"

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: stage.mainCard.top; bottomMargin: 40 }
        name: "search.themeTitle"
        width: 460
        height: 92
        mipmap: true
    }

    View {
        id: pot

        anchors { horizontalCenter: parent.horizontalCenter; bottom: stage.mainCard.bottom }
        name: "search.pot"
        width: 240
        height: 112

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.well
            border { color: Theme.gold; width: 2 }
        }

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 12; textKey: "search.pot"; size: Theme.fontSmall; color: Theme.textDim }
        CoinAmount { anchors.horizontalCenter: parent.horizontalCenter; y: 42; name: "search.pot.amount"; size: 40 }
    }

    CoinTrail { name: "search.mainStake"; fromTransform: stage.mainCard.stake; toTransform: pot }
    CoinTrail { name: "search.opponentStake"; fromTransform: stage.opponentCard.stake; toTransform: pot }
}
