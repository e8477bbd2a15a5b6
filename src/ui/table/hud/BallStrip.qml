import QtQuick
import Korvi

// The balls that a player still has to pocket.
Row {
    id: strip

    property string name

    spacing: 7

    Repeater {
        model: Widgets.get(strip.name)?.rows

        Rectangle {
            id: slot

            required property var row

            width: 34
            height: 34
            radius: 17
            color: row.color

            Picture {
                anchors.fill: parent
                source: slot.row.picture
            }

            Label {
                anchors.centerIn: parent
                text: slot.row.number
                size: 13
                bold: true
                color: Theme.ground
            }
        }
    }
}
