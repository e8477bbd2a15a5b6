import QtQuick
import Korvi

// Shows the fill or value of the model `name`.
Rectangle {
    id: bar

    property string name
    property color tint: Theme.emerald
    readonly property Widget widget: Widgets.get(name)
    property real value: widget ? widget.value : 0
    // Fills from the right, as in a language that reads from the right.
    property bool fromRight: false

    implicitWidth: 200
    implicitHeight: 14
    visible: !widget || widget.visible
    radius: height / 2
    color: Theme.well
    border.color: Theme.cardEdge

    Rectangle {
        x: bar.fromRight ? bar.width - width - 2 : 2
        y: 2
        height: bar.height - 4
        width: Math.max(height, (bar.width - 4) * Math.min(1, bar.value))
        visible: bar.value > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.tint, 1.25) }
            GradientStop { position: 1; color: bar.tint }
        }
    }
}
