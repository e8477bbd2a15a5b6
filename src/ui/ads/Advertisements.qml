import QtQuick
import Korvi

// What the advertisement stand-in shows, above every scene.
Item {
    View {
        name: "adBanner"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64

        Rectangle {
            anchors.fill: parent
            color: Theme.card
        }

        Label {
            anchors.centerIn: parent
            textKey: "ad.slogan"
            bold: true
        }
    }

    Overlay {
        id: card

        name: "ad"

        Loader {
            anchors.fill: parent
            active: card.visible || Widgets.loadEverything
            sourceComponent: HouseCard {}
        }
    }
}
