/*
 * Logs in to the games service and raises one event with the outcome. An account that is already
 * authenticated skips the request and goes straight to the same report.
 */
#include "backend/LeaderBoardSignInHandler.h"

#include "platform/GamesService.h"

namespace korvi {

void LeaderBoardSignInHandler::Login() {
    if (platform::gamesService().isAuthenticated()) return report(true);
    platform::gamesService().authenticate(bind(&LeaderBoardSignInHandler::report));
}

void LeaderBoardSignInHandler::report(bool authenticated) {
    if (!authenticated) {
        Log::error("Error - Leader Board login Error");
        return onLeaderBoardLogin.raise(false, {});
    }
    // Only the name and id are filled in; imageData stays empty.
    const LeaderBoardLoginData data{.userName = platform::gamesService().userName(),
                                    .leaderBoardID = platform::gamesService().id()};
    Log::info("Success - Leader Board login " + data.text());
    onLeaderBoardLogin.raise(true, data);
}

} // namespace korvi
