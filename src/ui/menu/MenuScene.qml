import QtQuick
import Korvi

Item {
    Backdrop {}

    Page { name: "home"; HomeScreen {} }
    MatchmakingPages {}

    LoadingOverlay { name: "loading" }
    LoadingOverlay { name: "loadingTransparent"; opaque: false }
    Dialog { name: "bigDialog"; cardWidth: 820 }
    Dialog { name: "dialog" }
}
