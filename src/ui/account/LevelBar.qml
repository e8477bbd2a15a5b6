import QtQuick
import Korvi

// The badge "`prefix`.level" on the bar "`prefix`.experience".
Item {
    id: level

    required property string prefix
    // The badge on the right and the bar filling toward the left, for a language that reads from the right.
    property bool turned: false

    implicitWidth: 200
    implicitHeight: 38

    Bar {
        anchors.verticalCenter: parent.verticalCenter
        x: level.turned ? 0 : level.height - 10
        width: level.width - level.height + 10
        height: 16
        name: level.prefix + ".experience"
        tint: Theme.blue
        fromRight: level.turned
    }

    Picture {
        x: level.turned ? level.width - width : 0
        art: "level"
        width: level.height
        height: level.height

        Label {
            anchors.fill: parent
            anchors.margins: 6
            name: level.prefix + ".level"
            size: Theme.fontSmall
            bold: true
            align: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
    }
}
