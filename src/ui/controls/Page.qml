import QtQuick
import Korvi

// One screen of a scene's navigation table. Its single child exists only while the screen is on view, so it
// keeps no state of its own.
View {
    id: screen

    default property alias content: loader.sourceComponent

    anchors.fill: parent

    Loader {
        id: loader

        y: (1 - screen.opacity) * 18
        width: screen.width
        height: screen.height
        active: screen.visible || Widgets.loadEverything
    }
}
