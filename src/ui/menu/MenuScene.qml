import QtQuick
import Korvi

Item {
    // The backdrop and the home screen, kept as one picture that is drawn again only when something in it changes.
    // The home screen's clock ticks each second over the picture instead, so that a tick costs one copy of it. The
    // software renderer keeps no such pictures, and redraws only what changed anyway.
    Item {
        id: homePicture

        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        // As many pixels as it covers on the screen, so that the copy is exact; the window's pixel ratio comes on top.
        // The linter does not know that whole reals pass for a size in pixels.
        // qmllint disable type
        layer.textureSize: Qt.size(Math.ceil(width * Theme.scale), Math.ceil(height * Theme.scale))
        // qmllint enable type

        Backdrop {}

        Page { id: home; name: "home"; HomeScreen { clockLayer: homeClock } }
    }

    // Holds the clock while the home screen rests; while it fades, the clock stays on its card.
    Item {
        id: homeClock

        anchors.fill: parent
        visible: homePicture.layer.enabled && home.opacity === 1
    }
    Page { name: "login"; LoginScreen {} }
    Page { name: "emailLogin"; EmailLoginScreen {} }
    Page { name: "signUp"; SignUpScreen {} }
    Page { name: "settings"; SettingsScreen {} }
    Page { name: "store"; StoreScreen {} }
    Page { name: "tournament"; TournamentScreen {} }
    Page { name: "leaderboard"; LeaderboardScreen {} }
    MatchmakingPages {}
    SocialPages {}

    OwnCard {}
    OpponentCard { name: "leaderboardCard" }
    RewardScreen {}
    PassingMessage { name: "menuInfo"; y: 120 }
    PassingMessage { name: "menuError"; y: 210; tint: Theme.red }

    Notification { name: "notification" }
    LoadingOverlay { name: "friendsLoading"; opaque: false }
    LoadingOverlay { name: "loading" }
    LoadingOverlay { name: "loadingTransparent"; opaque: false }
    AccountChooser {}
    GalleryPicker {}
    Dialog { name: "bigDialog"; cardWidth: 820 }
    Dialog { name: "dialog" }
}
