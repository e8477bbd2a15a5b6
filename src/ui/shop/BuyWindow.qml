import QtQuick
import Korvi

Overlay {
    id: window

    readonly property var product: widget.extras.product ?? ({})
    readonly property string wantedName: widget.extras.wantedName ?? ""

    name: "buy"

    Card {
        anchors.centerIn: parent
        width: 520
        height: column.height + 2 * 32
        scale: 0.9 + 0.1 * window.opacity

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * 40
            spacing: 18

            Column {
                width: parent.width
                visible: window.wantedName !== ""

                Label {
                    width: parent.width
                    textKey: "buy.needCoins"
                    color: Theme.textDim
                    align: Text.AlignHCenter
                }

                Label {
                    width: parent.width
                    text: window.wantedName
                    bold: true
                    align: Text.AlignHCenter
                }
            }

            ProductIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                product: window.product
            }

            Label {
                width: parent.width
                text: window.product.productName ?? ""
                size: Theme.fontTitle
                bold: true
                align: Text.AlignHCenter
            }

            View {
                name: "buy.countPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: shown
                width: 260
                height: Theme.touch

                IconButton { name: "buy.minus"; icon: "minus" }
                Label { name: "buy.count"; anchors.centerIn: parent; size: Theme.fontTitle; bold: true }
                IconButton { name: "buy.plus"; icon: "plus"; anchors.right: parent.right }
            }

            Rectangle {
                width: parent.width
                height: 80
                radius: Theme.radius
                color: Theme.well

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    spacing: 12

                    Picture { name: "buy.priceImage"; width: 44; height: 44 }
                    Label { name: "buy.price"; textKey: "shop.free"; height: 44; size: Theme.fontHeading; bold: true; color: Theme.gold }
                }

                Button {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    name: "buy.confirm"
                    width: 190
                }
            }
        }

        IconButton {
            x: parent.width - width + 16
            y: -16
            name: "buy.close"
            icon: "close"
            size: 54
            tint: Theme.red
        }
    }
}
