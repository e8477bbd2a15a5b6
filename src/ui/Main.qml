import QtQuick
import Korvi

// Scenes lay out in design units: at least 1280 x 720, and more along the window's longer side.
Item {
    id: root

    property url scene
    // In fractions of the window. Asked for anew with each scene, which is when controls are counted.
    readonly property rect safe: (scene.toString() !== "" ? Widgets.get("safeArea").extras.frame : null) ?? Qt.rect(0, 0, 1, 1)

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width * root.safe.width / 1280, root.height * root.safe.height / 720))
    }

    Loader {
        x: root.width * root.safe.x
        y: root.height * root.safe.y
        width: root.width * root.safe.width / Theme.scale
        height: root.height * root.safe.height / Theme.scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft
        source: root.scene
        focus: true
    }

    Label {
        name: root.scene.toString() !== "" ? "debugLog" : ""
        padding: Theme.gap
        size: Theme.fontSmall
        style: Text.Outline
    }
}
