/*
 * Adds the state of the match to a reply, and adds nothing while there is no game manager, so a
 * missing "myTurn" tells that no match is on.
 */
#include "driver/Driver.h"
#include "match/GameManager.h"
#include "match/OctaroPoolPlayer.h"

namespace korvi::driver {
namespace {

const char* groupOf(const OctaroPoolPlayer* player) {
    if (player && player->isSolids) return "solids";
    return player && player->isStripes ? "stripes" : "open";
}

const LookFields matchFields([](Driver&, Json& reply) {
    if (!BallPool::GameManager::Instance()) return;
    const OctaroPoolPlayer* me = OctaroPoolPlayer::mainPlayer();
    const BallPoolPlayer* winner = BallPoolPlayer::GetWinner();
    reply["myTurn"] = me && me->myTurn;
    reply["group"] = groupOf(me);
    // -1 stands for a match that has no winner yet.
    reply["winner"] = winner ? winner->playerId : -1;
});

} // namespace
} // namespace korvi::driver
