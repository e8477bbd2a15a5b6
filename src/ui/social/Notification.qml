import QtQuick
import QtQuick.Layouts
import Korvi

// The face of a NotificationUI: drops in from the top, and leaves the rest of the screen usable.
View {
    id: banner

    anchors.horizontalCenter: parent.horizontalCenter
    y: 10 - (1 - opacity) * height
    width: 820
    height: 104

    Card {
        anchors.fill: parent
        border.color: Theme.gold
        border.width: 2
    }

    MouseArea { anchors.fill: parent } // a press beside its buttons must not reach what lies below

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 12

        Avatar { name: banner.name + ".avatar"; size: 72; frame: Theme.gold }

        Column {
            Layout.fillWidth: true
            Layout.leftMargin: 4

            // Heights of Latin lines, so that a taller script in a name keeps the banner's layout.
            Label {
                name: banner.name + ".title"
                width: parent.width
                height: 36
                size: Theme.fontHeading - 2
                bold: true
            }
            Label { name: banner.name + ".body"; width: parent.width; height: 30; color: Theme.textDim }
        }

        Button { name: banner.name + ".cancel"; tint: Theme.slate }
        Button { name: banner.name + ".ok" }
    }
}
