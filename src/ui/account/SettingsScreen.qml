import QtQuick
import Korvi

Item {
    id: screen

    component Section: Card {
        property alias titleKey: title.textKey
        default property alias rows: column.data

        height: 470

        Column {
            id: column

            x: 32
            y: 24
            width: parent.width - 64
            spacing: 14

            Label {
                id: title

                width: parent.width
                size: Theme.fontHeading
                bold: true
                color: Theme.gold
            }
        }
    }

    component Choice: Button {
        width: 150
        tint: widget.checked ? Theme.emerald : Theme.slate
        onClicked: widget.toggle()
    }

    ScreenHeader {
        id: header

        screen: "settings"
        titleKey: "settings.title"

        View {
            name: "settings.offline"
            width: notice.width
            height: notice.height

            Row {
                id: notice

                spacing: 10

                Icon { icon: "offline" }
                Label { textKey: "settings.offline"; color: Theme.textDim }
            }
        }
    }

    Row {
        id: sections

        anchors.centerIn: parent
        spacing: 24
        layoutDirection: header.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Section {
            width: 680
            titleKey: "settings.game"

            SettingRow { icon: "speaker"; textKey: "settings.sfx"; Slider { name: "settings.sfx" } }
            SettingRow { icon: "music"; textKey: "settings.music"; Slider { name: "settings.music" } }

            SettingRow {
                icon: "display"
                textKey: "settings.graphics"

                Choice { name: "settings.graphics2D"; text: "2D" }
                Choice { name: "settings.graphics3D"; text: "3D" }
            }

            SettingRow { icon: "globe"; textKey: "settings.language"; LanguageRow { width: 430 } }
        }

        Section {
            width: 440
            titleKey: "settings.account"

            Label {
                width: parent.width
                height: 84
                textKey: "settings.linkHint"
                size: 19
                color: Theme.textDim
                wrapMode: Text.Wrap
            }

            Button { name: "settings.google"; icon: "link"; tint: Theme.blue; width: parent.width; height: 84 }
            Button { name: "settings.facebook"; icon: "link"; tint: Theme.blue; width: parent.width; height: 84 }
            Button { name: "settings.logout"; textKey: "settings.logout"; icon: "logout"; tint: Theme.red; width: parent.width }
        }
    }

    Row {
        anchors.top: sections.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 48
        layoutDirection: header.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        TextButton { name: "settings.privacy"; textKey: "settings.privacy" }
        TextButton { name: "settings.terms"; textKey: "settings.terms" }
        Label { name: "settings.version"; height: Theme.touch; size: 19; color: Theme.textDim }
    }
}
