import QtQuick
import Korvi

View {
    name: "hud.shotControls"
    // Two finger-sized targets side by side, even when the scene is drawn at four fifths of its size.
    width: 130
    height: 200

    IconButton {
        name: "hud.jump"
        icon: "jump"
        size: 56
        tint: widget.checked ? Theme.emerald : Theme.slate
        onClicked: widget.toggle()
    }

    IconButton {
        x: 64
        name: "hud.assist"
        icon: "assist"
        size: 56
        tint: Theme.blue

        Rectangle {
            x: parent.width - width + 6
            y: -8
            width: Math.max(height, count.implicitWidth + 10)
            height: 22
            radius: 11
            visible: count.widget.visible
            color: Theme.gold

            Label {
                id: count

                anchors.centerIn: parent
                name: "hud.assist.count"
                size: 14
                bold: true
                color: Theme.textOnGold
            }
        }
    }

    Card {
        y: 66
        width: 120
        height: 130

        Toggle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            name: "hud.autoShot"
            width: 80
            height: 48
        }

        // A button while the shot is fired by hand, and the toggle's caption otherwise.
        Pressable {
            id: shot

            x: 8
            y: 62
            name: "hud.shot"
            width: 104
            height: 60
            opacity: 1

            ButtonFace {
                visible: shot.widget.enabled
                tint: Theme.red
                sunk: shot.pressed

                Icon {
                    anchors.centerIn: parent
                    icon: "cue"
                    size: 36
                }
            }

            Label {
                anchors.fill: parent
                name: shot.name
                size: Theme.fontSmall
                bold: true
                wrapMode: Text.Wrap
                align: Text.AlignHCenter
                color: Theme.textDim
            }
        }
    }
}
