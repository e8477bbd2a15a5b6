import QtQuick
import Korvi

// The badge "`prefix`.level" on the bar "`prefix`.experience".
Item {
    id: level

    required property string prefix

    implicitWidth: 200
    implicitHeight: 38

    Bar {
        anchors.verticalCenter: parent.verticalCenter
        x: level.height - 10
        width: level.width - x
        height: 16
        name: level.prefix + ".experience"
        tint: Theme.blue
    }

    Picture {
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
