import QtQuick
import Korvi

// What every button is made of. Give it the `name` of a model or, inside a list's delegate, that list's
// widget as `list`, the delegate's index as `rowIndex`, and an `action`.
Item {
    id: control

    property string name
    property Widget list
    property int rowIndex: -1
    property string action
    readonly property Widget widget: Widgets.get(name)
    readonly property alias pressed: area.pressed
    readonly property alias hitArea: area
    readonly property bool isControl: true

    signal clicked

    objectName: list ? list.name + "." + rowIndex + "." + action : name
    visible: !widget || widget.visible
    enabled: !widget || widget.enabled
    opacity: !widget || widget.enabled ? 1 : 0.45
    scale: (area.pressed ? 0.95 : 1) * (widget?.extras.scale ?? 1)

    Behavior on scale {
        NumberAnimation { duration: Theme.quick }
    }

    MouseArea {
        id: area

        // A small control still has a finger-sized target: 48 window pixels, however small the scene is drawn.
        readonly property real least: Math.max(48, 48 / Theme.scale)

        anchors.centerIn: parent
        width: Math.max(parent.width, least)
        height: Math.max(parent.height, least)
        cursorShape: Qt.PointingHandCursor
        onPressed: control.widget?.press()
        onReleased: control.widget?.release()
        onCanceled: control.widget?.release()
        onClicked: {
            control.widget?.click();
            control.list?.act(control.rowIndex, control.action);
            control.clicked();
        }
    }
}
