import QtQuick
import Korvi

// One page of the theme carousel.
Card {
    id: card

    required property var theme
    property bool chosen: false

    border.color: chosen ? Theme.gold : Theme.cardEdge
    border.width: chosen ? 2 : 1

    Image {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 380
        height: 76
        source: card.theme.title
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }

    Image {
        anchors { top: title.bottom; bottom: stakes.top; left: parent.left; right: parent.right; margins: 8 }
        source: card.theme.preview
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }

    Row {
        id: stakes

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Stake { captionKey: "themes.fee"; amount: card.theme.feeText }
        Stake { captionKey: "themes.prize"; amount: card.theme.prizeText }
    }

    component Stake: Rectangle {
        property alias captionKey: caption.textKey
        property alias amount: coins.text

        width: 258
        height: 56
        radius: 14
        color: Theme.well

        Label {
            id: caption

            anchors { left: parent.left; leftMargin: Theme.gap; right: coins.left; verticalCenter: parent.verticalCenter }
            size: Theme.fontSmall
            color: Theme.textDim
        }

        CoinAmount {
            id: coins

            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            size: 26
        }
    }
}
