import QtQuick
import Korvi

Item {
    anchors.fill: parent

    Page { name: "themes"; ThemesScreen {} }
    Page { name: "search"; SearchScreen {} }
    Page { name: "tournamentSearch"; SearchStage { screen: "tournamentSearch"; titleKey: "search.tournament"; hasStakes: false } }
    InfoWindow { infoName: "Rewarding" }
}
