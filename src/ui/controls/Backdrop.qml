import QtQuick
import Korvi

Image {
    anchors.fill: parent
    source: Theme.image("backdrop")
    // nothing in it is sharp
    sourceSize.width: 640
    sourceSize.height: 360
}
