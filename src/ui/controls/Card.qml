import QtQuick
import Korvi

Rectangle {
    radius: Theme.radius
    border.color: Theme.cardEdge
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.cardTop }
        GradientStop { position: 1; color: Theme.card }
    }
}
