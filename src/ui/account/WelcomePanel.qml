import QtQuick
import Korvi

// The layout of the sign-in screens: the game's emblem beside a card, whose column takes the children.
Item {
    default property alias content: column.data
    property alias titleKey: title.textKey

    Row {
        anchors.centerIn: parent
        spacing: 70

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Picture {
                art: "splash"
                width: 520
                height: 300
            }

            Wordmark {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 66
            }

            Label {
                width: 520
                textKey: "login.tagline"
                color: Theme.textDim
                align: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Card {
            anchors.verticalCenter: parent.verticalCenter
            width: 500
            height: column.height + 72

            Column {
                id: column

                anchors.centerIn: parent
                width: 420
                spacing: Theme.gap

                Label {
                    id: title

                    width: parent.width
                    bottomPadding: 6
                    size: Theme.fontTitle
                    bold: true
                    align: Text.AlignHCenter
                }
            }
        }
    }
}
