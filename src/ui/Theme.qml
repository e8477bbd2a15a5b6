pragma Singleton
import QtQuick

QtObject {
    readonly property color ground: "#0a1428"
    readonly property color card: "#1c2b47"
    readonly property color cardTop: "#27395c"
    readonly property color cardEdge: "#3b5079"
    readonly property color well: "#0d1930"
    readonly property color scrim: "#c0040914"
    readonly property color emerald: "#17b978"
    readonly property color gold: "#f7c445"
    readonly property color red: "#e5534f"
    readonly property color blue: "#3f8cf0"
    readonly property color slate: "#425782"
    readonly property color text: "#f3f1ea"
    readonly property color textDim: "#9fb0cf"
    readonly property color textOnGold: "#3a2803"

    readonly property int fontSmall: 17
    readonly property int fontBody: 22
    readonly property int fontHeading: 28
    readonly property int fontTitle: 36

    readonly property int radius: 18
    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int touch: 60

    readonly property int quick: 110
    readonly property int fade: 200

    // Window pixels per design unit; set by Main.
    property real scale: 1

    function image(path: string): url {
        return "qrc:/assets/images/" + path + ".svg";
    }
}
