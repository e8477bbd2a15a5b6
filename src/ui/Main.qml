import QtQuick
import Korvi

// Scenes lay out in design units: at least 1280 x 720, and more along the window's longer side.
Item {
    id: root

    property url scene

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width / 1280, root.height / 720))
    }

    Loader {
        width: root.width / Theme.scale
        height: root.height / Theme.scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
        source: root.scene
        focus: true
    }
}
