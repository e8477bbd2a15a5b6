import QtQuick
import Korvi

// The coins that UIFxManager flies along the trail `name`, from the centre of one item to that of another.
Item {
    id: trail

    required property string name
    required property Item fromTransform
    required property Item toTransform
    property int coinSize: 44

    function centreOf(item: Item): point {
        return mapFromItem(item, item.width / 2, item.height / 2);
    }

    anchors.fill: parent

    Repeater {
        model: Widgets.get(trail.name).rows

        Picture {
            required property var row
            readonly property point start: trail.centreOf(trail.fromTransform)
            readonly property point end: trail.centreOf(trail.toTransform)

            art: "coin"
            width: trail.coinSize
            height: trail.coinSize
            x: (start.x + row.offsetX) * (1 - row.x) + end.x * row.x - width / 2
            y: (start.y + row.offsetY) * (1 - row.y) + end.y * row.y - height / 2
            rotation: row.rotation ?? 0
            opacity: row.alpha ?? 0
        }
    }
}
