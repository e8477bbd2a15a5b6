import QtQuick
import Korvi

// An illustrated way to play. Its texts are the keys `name` and "`name`.hint".
Pressable {
    id: card

    property string art
    property color tint
    // The picture above the texts instead of beside them.
    property bool featured: false
    // Needs the server, which cannot be reached.
    property bool locked: false
    // Kept clear of the texts where a line ends, for a button there; it changes sides with the language.
    property real trailingSpace: 0
    readonly property bool rightToLeft: title.rightToLeft
    readonly property alias dimmed: shade.visible

    enabled: widget.enabled && !locked
    opacity: 1

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Qt.darker(card.tint, 3.4)

        Rectangle {
            width: parent.width
            height: parent.height - 6
            radius: parent.radius
            border.color: Qt.lighter(card.tint, hover.hovered ? 1.7 : 1.25)
            border.width: 2
            gradient: Gradient {
                GradientStop { position: 0; color: card.tint }
                GradientStop { position: 1; color: Qt.darker(card.tint, 2.1) }
            }
        }
    }

    HoverHandler { id: hover }

    Picture {
        id: picture

        // Beside the texts, on the side where they end.
        x: card.rightToLeft ? 10 : card.width - width - 10
        y: 8
        width: card.featured ? card.width - 20 : Math.min(card.width * 0.48, height * 1.05)
        height: card.height - (card.featured ? 116 : 22)
        art: "modes/" + card.art
    }

    Column {
        x: card.featured || !card.rightToLeft ? 22 : picture.width + 6
        y: card.featured ? card.height - height - 26 : (card.height - height - 6) / 2
        width: card.featured ? card.width - 44 : card.width - picture.width - 28
        spacing: 2

        Label {
            id: title

            width: parent.width
            textKey: card.name
            marginRight: card.trailingSpace
            size: card.featured ? 44 : Theme.fontHeading
            bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            style: Text.Raised
            styleColor: Qt.darker(card.tint, 3)
        }

        Label {
            width: parent.width
            textKey: card.locked ? "home.needsConnection" : card.name + ".hint"
            marginRight: card.trailingSpace
            size: card.featured ? 20 : Theme.fontSmall
            wrapMode: Text.Wrap
            opacity: 0.85
        }
    }

    Rectangle {
        id: shade

        anchors.fill: parent
        z: 1
        visible: card.locked || !card.widget.enabled
        radius: 24
        color: Qt.alpha(Theme.ground, 0.6)
    }
}
