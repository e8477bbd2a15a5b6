import QtQuick
import Korvi

Item {
    Backdrop {}

    Page { name: "home"; HomeScreen {} }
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
