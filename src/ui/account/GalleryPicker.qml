import QtQuick
import Korvi

Overlay {
    id: gallery

    name: "gallery"

    Card {
        anchors.centerIn: parent
        width: 1020
        height: 640

        Label {
            x: 30
            y: 22
            textKey: gallery.widget.extras.titleKey ?? ""
            size: Theme.fontTitle
            bold: true
        }

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 18
            name: "gallery.close"
            icon: "close"
            size: 52
        }

        Row {
            x: 30
            y: 90
            spacing: 12

            IconButton { name: "gallery.up"; icon: "back" }
            Field { name: "gallery.path"; icon: "folder"; width: 716 }
            Button { name: "gallery.open"; textKey: "gallery.open"; width: 160 }
        }

        GridView {
            id: grid

            readonly property Widget widget: Widgets.get("gallery.entries")

            x: 30
            y: 168
            width: 960
            height: 448
            cellWidth: 160
            cellHeight: 168
            model: widget.rows
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            delegate: Pressable {
                id: entry

                required property var row
                required property int index

                list: grid.widget
                rowIndex: index
                action: "open"
                width: 150
                height: 158

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.well
                }

                Icon {
                    x: 39
                    y: 28
                    icon: entry.row.isFolder ? "folder" : "camera"
                    size: 72
                    opacity: 0.6
                }

                Image {
                    x: 8
                    y: 8
                    width: 134
                    height: 112
                    source: entry.row.thumbnail ?? ""
                    fillMode: Image.PreserveAspectCrop
                }

                Label {
                    x: 8
                    y: 126
                    width: 134
                    text: entry.row.name ?? ""
                    size: Theme.fontSmall
                    align: Text.AlignHCenter
                }
            }
        }

        Label {
            anchors.centerIn: grid
            visible: grid.count === 0
            textKey: "gallery.empty"
            color: Theme.textDim
        }
    }
}
