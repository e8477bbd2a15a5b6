import QtQuick
import Korvi

// Scenes lay out in design units: at least 1280 x 720, and more along the window's longer side.
Item {
    id: root

    property url scene
    readonly property bool hasScene: String(scene) !== ""
    // In fractions of the window.
    readonly property rect safe: (hasScene ? Widgets.get("safeArea").extras.frame : null) ?? Qt.rect(0, 0, 1, 1)

    // What shows where nothing is drawn yet, as while the table scene loads: the game's ground, never a white window.
    Binding {
        target: root.Window.window
        property: "color"
        value: Theme.ground
        when: root.Window.window !== null
    }

    Binding {
        target: Theme
        property: "scale"
        value: Math.max(0.1, Math.min(root.width * root.safe.width / 1280, root.height * root.safe.height / 720))
    }

    Item {
        x: root.width * root.safe.x
        y: root.height * root.safe.y
        width: root.width * root.safe.width / Theme.scale
        height: root.height * root.safe.height / Theme.scale
        scale: Theme.scale
        transformOrigin: Item.TopLeft

        Loader {
            anchors.fill: parent
            source: root.scene
            focus: true
        }

        // Made anew with each scene, which is when controls are counted against their models.
        Loader {
            anchors.fill: parent
            active: root.hasScene
            sourceComponent: Advertisements {
                Label {
                    name: "debugLog"
                    padding: Theme.gap
                    size: Theme.fontSmall
                    style: Text.Outline
                }
            }
        }
    }
}
