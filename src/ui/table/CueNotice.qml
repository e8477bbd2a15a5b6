import QtQuick
import Korvi

// A line of text over the middle of the table.
View {
    property alias textKey: message.textKey

    anchors.centerIn: parent
    width: message.implicitWidth + 2 * Theme.margin
    height: 64

    Card {
        anchors.fill: parent
        opacity: 0.94
    }

    Label {
        id: message

        anchors.centerIn: parent
        bold: true
    }
}
