/*
 * Creates the tournament objects for the menu and connects its buttons and screens to them. The
 * manager and the handler sit on one object and refer to each other, and the menu's core gets the
 * manager. Button clicks go to the handler, while the routes decide which screen an event or a
 * back button brings up.
 */
#include "app/menu/Menu.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "screens/UIManager.h"
#include "social/LeaderboardUIManager.h"
#include "social/TournamentHandler.h"

namespace korvi {

void addTournaments(Menu& menu) {
    GameObject& object = scenes().create("TournamentManager");
    auto& manager = object.add<TournamentManager>();
    auto& handler = object.add<TournamentHandler>();
    object.add<LeaderboardUIManager>();
    manager.tournamentHandler = handler;
    handler.tournamentManager = manager;
    menu.core.tournamentManager = manager;
    menu.ui.UpdateTournamentButton(false); // until a running tournament is known

    menu.onClick("home.tournament", handler.bind([&handler] {
        handler.GotoTournament(static_cast<int>(TournamentMode::TOURNAMENT_PRO));
    }));
    menu.onClick("tournament.enter", handler.bind(&TournamentHandler::EnterTournament));
    menu.onClick("leaderboard.play", handler.bind(&TournamentHandler::FindTournamentMatch));

    using ui::Route;
    // The screens that events open can appear from anywhere. Both back buttons name "home" as
    // their target instead of using `Route::back`, so they lead there whatever was shown before.
    menu.addRoutes({
        {Route::anywhere, Constants::ENTER_TOURNAMENT_GE, "tournament"},
        {Route::anywhere, Constants::START_TOURNAMENT_GE, "leaderboard"},
        {Route::anywhere, Constants::SHOW_LEADERBOARD_SCREEN_GE, "leaderboard"},
        {Route::anywhere, Constants::GOTO_SETTINGS_GE, "settings"},
        {"tournament", "tournament.back", "home"},
        {"leaderboard", "leaderboard.back", "home"},
    });
}

} // namespace korvi
