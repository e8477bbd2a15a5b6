import QtQuick
import Korvi

// Fades its children in and out with the model `name`.
Item {
    id: view

    property string name
    readonly property Widget widget: Widgets.get(name)
    property bool shown: !widget || widget.visible
    readonly property bool leaving: !shown

    visible: shown || opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.fade }
    }
}
