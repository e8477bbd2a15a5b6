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
    Page { name: "playerCard"; TableCardScreen { screen: "playerCard" } }
    Page { name: "opponentCard"; TableCardScreen { screen: "opponentCard"; isOpponent: true } }
    Page { id: result; name: "result"; ResultScreen {} }
    Page { id: tournamentResult; name: "tournamentResult"; TournamentResultScreen {} }

    // The last word of the rules stays readable over the result.
    MessagePill {
        name: "hud.centreInfo"
        y: parent.height / 2 + (result.shown || tournamentResult.shown ? 168 : -height / 2)
        size: Theme.fontHeading
    }

    LoadingOverlay { name: "loading" }
    Dialog { name: "dialog" }
}
