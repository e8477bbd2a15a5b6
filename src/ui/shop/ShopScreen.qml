import QtQuick
import Korvi

Item {
    id: screen

    ScreenHeader {
        id: header

        screen: "shop"
        titleKey: "shop.title"

        DownloadPanel {}
        CoinBar { name: "shop.coins" }
    }

    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.height

        RowList {
            id: categories

            name: "shop.categories"
            width: 236
            height: parent.height
            spacing: widget.extras.gap ?? 0
            delegate: CategoryCell { list: categories.widget }
        }

        RowList {
            id: products

            name: "shop.products"
            x: categories.width + Theme.gap
            width: Math.round(parent.width * 0.37)
            height: parent.height
            spacing: widget.extras.gap ?? 0
            emptyIcon: "shop"
            emptyKey: widget.extras.placeholder ? "common.loading" : "shop.empty"
            delegate: ProductCell { list: products.widget }
        }

        Showcase {
            anchors.left: products.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            height: parent.height
            category: categories.widget.extras.current ?? ""
        }
    }
}
