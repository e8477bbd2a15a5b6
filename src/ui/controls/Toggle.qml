import QtQuick
import Korvi

Pressable {
    id: toggle

    readonly property bool checked: widget !== null && widget.checked

    implicitWidth: 80
    implicitHeight: 48
    onClicked: widget?.toggle()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? Theme.emerald : Theme.well
        border.color: toggle.checked ? Qt.lighter(Theme.emerald, 1.2) : Theme.cardEdge

        Rectangle {
            x: toggle.checked ? parent.width - width - 5 : 5
            y: 5
            width: parent.height - 10
            height: width
            radius: width / 2
            color: Theme.text

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
