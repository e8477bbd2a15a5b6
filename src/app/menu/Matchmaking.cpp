/*
 * Prepares the ways into a game: the search screens with their player cards and coin trails, the
 * waiting times, the table scene's name and the buttons that start each kind of match. The themes
 * and search screens are opened by events rather than buttons, and their routes apply on any
 * screen.
 */
#include "app/Scenes.h"
#include "app/menu/Menu.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Settings.h"
#include "screens/InfoManager.h"
#include "screens/PlayerProfileUI.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

void addCards(Menu& menu, SearchScreen& screen) {
    // Card names are built from the view's name, which keeps the two search screens' cards apart:
    // a view named search would give search.main and search.opponent.
    screen.mainPlayerUI = menu.canvas.add<PlayerProfileUI>(screen.view.name() + ".main");
    screen.opponentUI = menu.canvas.add<PlayerProfileUI>(screen.view.name() + ".opponent");
}

void addSearchScreens(Menu& menu) {
    SearchOpponentScreen& screen = menu.ui.searchOpponentScreen;
    addCards(menu, screen);
    addCards(menu, menu.ui.tournamentSearchOpponentScreen);
    auto& effects = menu.canvas.add<UIFxManager>();
    menu.core.uiFxManager = effects;
    // The order counts: entry 0 is the main player's stake and entry 1 the opponent's. The
    // tournament search screen gets cards but no trails here.
    screen.coinAnimationDatas = {effects.addTrail("search.mainStake"), effects.addTrail("search.opponentStake")};
    menu.canvas.createChild("Rewarding").add<InfoManager>("Rewarding");
}

} // namespace

void addMatchmaking(Menu& menu) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): packed with the game
    menu.core.botInfotext = readAsset("computerPlayers.json").value();
    menu.core.waitForPlayerToJoinTime = setting<float>("online.waitForPlayerToJoinTime");
    menu.core.connectedToServiceWaitTime = setting<float>("online.connectedToServiceWaitTime");
    menu.ui.playScene = tableSceneName;
    addSearchScreens(menu);

    menu.onClick("home.oneOnOne", menu.ui.bind(&UIManager::OneOnOne));
    // home.friends also has a route in socialRoutes, which opens the friends screen; this binding
    // adds the operation.
    menu.onClick("home.friends", menu.ui.bind(&UIManager::OnPlayWithFriends));
    menu.onClick("home.computer", menu.ui.bind(&UIManager::playAgainstComputer));
    menu.onClick("home.twoPlayers", menu.ui.bind(&UIManager::playTwoPlayers));
    menu.onClick("home.replay", menu.ui.bind(&UIManager::GoToReplay));
    menu.onClick("themes.play", menu.ui.bind(&UIManager::SelectTheme));
    // Two events open the one themes screen, so the route itself does not tell a challenge from a
    // plain game.
    menu.addRoutes({
        {ui::Route::anywhere, Constants::SHOW_THEMES_GE, "themes"},
        {ui::Route::anywhere, Constants::SHOW_THEMES_FOR_CHALLENGE_GE, "themes"},
        {"themes", "themes.back", ui::Route::back},
        {ui::Route::anywhere, Constants::SHOW_SEARCH_SCREEN_GE, "search"},
        {ui::Route::anywhere, Constants::SHOW_TOURNAMENT_SEARCH_SCREEN_GE, "tournamentSearch"},
    });
}

} // namespace korvi
