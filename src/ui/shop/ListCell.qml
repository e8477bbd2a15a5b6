import QtQuick
import Korvi

// A row of a ContentListManager.
Pressable {
    required property var row
    required property int index

    rowIndex: index
    action: "select"
    width: ListView.view.width
    onPressedChanged: if (pressed) list.act(rowIndex, "down")
}
