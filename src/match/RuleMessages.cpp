/*
 * Builds the sentences about a shot from the shooter's flags and from who is looking. `isLocal`
 * decides whether the shooter is "You" or a name. The cue ball goes to the side that did not
 * shoot, so `ballInHandAfter` names the opposite player.
 */
#include "match/RuleMessages.h"

#include "match/OctaroPoolPlayer.h"

namespace korvi::RuleMessages {
namespace {

// Compares addresses, so callers must pass the player object itself: a copy of the local player
// would be taken for the opponent.
bool isLocal(const OctaroPoolPlayer& player) { return &player == BallPoolPlayer::mainPlayer(); }

QString subject(const OctaroPoolPlayer& shooter) { return isLocal(shooter) ? "You" : shooter.name; }

QString ballInHandAfter(const OctaroPoolPlayer& shooter) {
    return (isLocal(shooter) ? BallPoolPlayer::otherPlayer()->name + " has" : "You have") + " cue ball in hand";
}

QString targetOf(const OctaroPoolPlayer& shooter) {
    // The black is asked first, so it wins over a group flag that is set as well. With no flag
    // set, both groups are named.
    if (shooter.isBlack) return "black ball";
    if (shooter.isSolids) return "solids ball";
    return shooter.isStripes ? "stripes ball" : "solids or stripes ball";
}

} // namespace

QString cueBallPocketed(const OctaroPoolPlayer& shooter) {
    return subject(shooter) + " pocketed the cue ball, \n" + (isLocal(shooter) ? "" : " ") + ballInHandAfter(shooter);
}

QString weakBreak(const OctaroPoolPlayer& shooter) {
    return "Break up of balls was weak, \n" + ballInHandAfter(shooter);
}

QString blackPocketedTooSoon(const OctaroPoolPlayer& shooter) {
    return subject(shooter) + " pocketed the black ball " + (shooter.isCueBall ? "with cue ball" : "");
}

QString wrongBallHit(const OctaroPoolPlayer& shooter) {
    const QString demand = subject(shooter) + " need to hit " + targetOf(shooter);
    if (!isLocal(shooter)) return demand + ", \n" + ballInHandAfter(shooter);
    return shooter.isBlack ? demand : demand + "\n" + ballInHandAfter(shooter);
}

QString wrongBallPocketed(const OctaroPoolPlayer& shooter) {
    return subject(shooter) + " need to pocket " + targetOf(shooter);
}

QString outOfTime(const OctaroPoolPlayer& shooter) {
    if (isLocal(shooter)) return "You run out of time\n" + ballInHandAfter(shooter);
    return shooter.name + " run out of time, \n" + ballInHandAfter(shooter) + " ";
}

// A player who is not on solids is told stripes, so this has meaning only once the groups are
// given out.
QString group(const OctaroPoolPlayer& localPlayer) {
    return localPlayer.isSolids ? "You are Solid!" : "You are Stripes!";
}

} // namespace korvi::RuleMessages
