import QtQuick
import Korvi

// The raised, glossy plate of a button.
Rectangle {
    id: face

    property color tint: Theme.emerald
    property bool sunk: false

    anchors.fill: parent
    radius: 14
    color: Qt.darker(tint, 1.9)

    Rectangle {
        width: face.width
        height: face.height - (face.sunk ? 1 : 4)
        radius: face.radius
        border.color: Qt.lighter(face.tint, 1.25)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(face.tint, face.sunk ? 1 : 1.12) }
            GradientStop { position: 1; color: Qt.darker(face.tint, 1.22) }
        }
    }
}
