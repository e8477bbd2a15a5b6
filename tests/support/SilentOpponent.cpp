/*
 * Plays the joining side of a match up to its first turn, using a `RawRoomClient`. `sitDown` finds
 * the match over HTTP, joins its room and opens the handshake; `answer` reacts to the other
 * player's part of it whenever events run. `reachesTable` has to be set before that reply arrives.
 */
#include "support/SilentOpponent.h"

namespace korvi::test {
namespace {

constexpr int oneOnOne = 1;

} // namespace

SilentOpponent::SilentOpponent(LocalServer& server) : server_(server), client_(server, "Silent") {
    id = client_.account().id;
    client_.onCall = [this](const QString& name) { answer(name); };
}

void SilentOpponent::sitDown(int theme) {
    const Json match =
        server_
            .request("GET", QString("/v1/game/find_match/%1/%2").arg(oneOnOne).arg(theme), {}, client_.account().token)
            .body["data"];
    // Two users are the waiting player and this guest; any other number means that there is no
    // search to join.
    if (match["users"].size() != 2) throw std::runtime_error("nobody is searching: " + match.dump());
    client_.join(match["roomId"], {{"ThemeType", theme}, {"isPrivate", false}, {"isTournament", false}});
    // As a joiner that has fetched the master's record; the profile text goes unread.
    client_.call("OnOpponenReadToPlay", {toJson(id + ";;;Silent;0;10000;1000;0;1;0;False;False;"), false});
}

void SilentOpponent::answer(const QString& name) {
    if (name != "OnOpponenReadToPlay") return;
    // Posted, not called: this runs inside the delivery of a frame, where waiting for acks would
    // nest another event loop.
    client_.post("OnOpponenStartToPlay", Json::array({reachesTable ? 1 : 0})); // 0: the other side breaks
    if (!reachesTable) return;
    client_.post("OnOpponenWaitingForYourTurn");
    client_.post("OnOpponenInGameScene");
}

} // namespace korvi::test
