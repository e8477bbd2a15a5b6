import QtQuick
import Korvi

Row {
    id: choice

    readonly property Widget widget: Widgets.get("settings.language")

    height: Theme.touch
    spacing: 10

    Repeater {
        id: languages

        model: choice.widget.rows

        delegate: Button {
            required property var row
            required property int index

            width: (choice.width + choice.spacing) / Math.max(1, languages.count) - choice.spacing
            list: choice.widget
            rowIndex: index
            action: "choose"
            text: row.name
            tint: row.chosen ? Theme.emerald : Theme.slate
        }
    }
}
