import QtQuick
import Korvi

Image {
    anchors.fill: parent
    source: Theme.image("backdrop")
    sourceSize: Qt.size(640, 360) // nothing in it is sharp
}
