import QtQuick
import Korvi

// A list over the rows model `name`. Its delegate declares `required property var row` and
// `required property int index`.
ListView {
    id: list

    property string name
    property alias emptyKey: emptyText.textKey
    property alias emptyIcon: emptyGlyph.icon
    readonly property Widget widget: Widgets.get(name)

    model: widget.rows
    visible: widget.visible
    clip: true
    spacing: 10
    boundsBehavior: Flickable.StopAtBounds
    onFlickStarted: if (widget.extras.inertia === false) cancelFlick()

    Connections {
        target: list.widget

        function onScrollRequested(row: int) {
            list.positionViewAtIndex(row, ListView.Beginning);
        }
    }

    Column {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0
        spacing: Theme.gap

        Icon {
            id: emptyGlyph

            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            opacity: 0.35
        }

        Label {
            id: emptyText

            width: list.width - 2 * Theme.margin
            align: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textDim
        }
    }
}
