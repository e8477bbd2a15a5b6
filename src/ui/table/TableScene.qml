import QtQuick
import Korvi

// The table itself is drawn beneath this scene, so nothing here may cover it for long.
Item {
    CueControls {
        anchors.fill: parent
    }

    PlayerBar {}
    TableMessages {}

    Page { name: "hud"; HudControls {} }
    Page { name: "quickChat"; QuickChatScreen {} }
    Page { name: "replayList"; ReplayListScreen {} }
    Page { id: result; name: "result"; ResultScreen {} }
    Page { id: tournamentResult; name: "tournamentResult"; TournamentResultScreen {} }

    // The last word of the rules stays readable over the result.
    MessagePill {
        name: "hud.centreInfo"
        y: parent.height / 2 + (result.shown || tournamentResult.shown ? 150 : -height / 2)
        size: 24
    }

    MessagePill {
        name: "hud.error"
        y: result.shown || tournamentResult.shown ? parent.height / 2 + 202 : parent.height - height - 12
        edge: Theme.red
    }

    ProfileCard { id: playerCard; name: "playerCard" }
    OpponentCard { id: opponentCard; name: "opponentCard" }

    View {
        x: parent.width - coinBar.width - Theme.margin
        y: Theme.margin
        shown: playerCard.shown || opponentCard.shown

        CoinBar { id: coinBar; name: "hud.coinBar" }
    }

    ChatBanner { name: "chatBanner" }
    Notification { name: "notification" }
    LoadingOverlay { name: "loading" }
    Dialog { name: "dialog" }
}
