import QtQuick
import Korvi

Picture {
    id: glow

    art: "hud/glow"
    width: 440
    height: 440

    // One slow turn, so that a result left on screen stops drawing.
    NumberAnimation on rotation {
        running: glow.visible
        to: 120
        duration: 8000
        easing.type: Easing.OutQuad
    }
}
