import QtQuick
import Korvi

// What the player has of the chosen category: its preview or picture, what it is good for, and its tools.
Card {
    id: showcase

    required property string category
    readonly property bool previews: /^(Cue|Table)/.test(category)
    readonly property var artOf: ({ "AI": "assist", "Lines": "lines", "Coins": "coins", "Ad": "video", "": "coins" })

    Rectangle {
        id: stage

        anchors.fill: parent
        anchors.margins: 14
        anchors.bottomMargin: footer.height + 2 * Theme.margin
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#070f20" }
            GradientStop { position: 1; color: "#16305a" }
        }

        Picture {
            anchors.centerIn: parent
            width: 260
            height: 260
            art: showcase.artOf[showcase.category] ? "shop/" + showcase.artOf[showcase.category] : ""
        }

        View {
            anchors.fill: parent
            name: "shop.avatar"

            Avatar {
                anchors.centerIn: parent
                name: "shop.avatar.picture"
                size: 260
                frame: Theme.gold
            }
        }

        CameraView {
            anchors.fill: parent
            visible: showcase.previews
        }

        Repeater {
            model: ["2D", "3D"]

            View {
                required property string modelData

                x: 14
                y: 8
                name: "shop.view" + modelData

                Label {
                    visible: showcase.previews
                    textKey: "shop.preview" + parent.modelData
                    size: Theme.fontSmall
                    bold: true
                    color: Theme.textDim
                }
            }
        }
    }

    Column {
        id: footer

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Label {
            width: parent.width
            textKey: "shop.about." + (showcase.category || "Shop")
            size: 20
            color: Theme.textDim
            wrapMode: Text.Wrap
            align: Text.AlignHCenter
        }

        ClothPicker {
            width: parent.width
            visible: shown
        }

        View {
            name: "shop.assist"
            width: parent.width
            height: 88
            visible: shown

            Tally { name: "shop.assist.count"; textKey: "shop.shotsLeft"; width: parent.width }
        }

        View {
            name: "shop.lines"
            width: parent.width
            height: 88
            visible: shown

            Row {
                spacing: 10

                Repeater {
                    model: ["short", "middle", "long"]

                    Tally {
                        required property string modelData

                        name: "shop.lines." + modelData
                        textKey: name
                        width: (footer.width - 20) / 3
                    }
                }
            }
        }
    }
}
