import QtQuick

// A carousel item that shrinks and fades with its distance from the carousel's point of full size.
Item {
    id: item

    // From the item to that point, along x.
    required property real distance
    // The distance at which the item is smallest.
    property real scaleThreshold: 1
    property real minAlpha: 0.6
    readonly property real setValue: 1 + (minAlpha - 1) * Math.min(1, Math.abs(distance) / scaleThreshold)
    readonly property bool near: setValue > 0.86
    default property alias content: body.data

    signal scaleNear
    signal scaleFar

    opacity: setValue
    z: near ? 1 : 0
    onNearChanged: near ? scaleNear() : scaleFar()

    Item {
        id: body

        anchors.fill: parent
        scale: item.setValue
    }
}
