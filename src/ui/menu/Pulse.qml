import QtQuick
import Korvi

// Swells a button about its centre by its model's extra "scale".
Scale {
    required property Pressable target

    origin.x: target.width / 2
    origin.y: target.height / 2
    xScale: target.widget.extras.scale ?? 1
    yScale: xScale
}
