import QtQuick
import Korvi

Row {
    id: mark

    property int size: 84

    spacing: size * 0.22

    Label {
        text: "KORVI"
        size: mark.size
        bold: true
        font.letterSpacing: mark.size * 0.05
    }

    Label {
        text: "POOL"
        size: mark.size
        bold: true
        color: Theme.gold
        font.letterSpacing: mark.size * 0.05
    }
}
