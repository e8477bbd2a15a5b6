import QtQuick
import Korvi

Image {
    anchors.fill: parent
    source: Theme.image("backdrop")
    sourceSize: Qt.size(1280, 720)
}
