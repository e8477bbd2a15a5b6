import QtQuick
import Korvi

Item {
    ScreenHeader {
        id: header

        screen: "store"
        titleKey: "store.title"

        CoinBar { name: "coinBar" }
    }

    RowList {
        id: list

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.height
        name: "store.cues"
        emptyIcon: "cue"
        emptyKey: "store.empty"
        delegate: CueRow { cues: list.widget }
    }
}
