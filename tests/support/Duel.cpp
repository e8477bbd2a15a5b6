/*
 * Plays two game processes against each other on one server by running them in alternating slices
 * of game time. What a test knows of a side is its stored look, seen, which run and runUntil
 * refresh; a request sent straight to a game leaves it stale. A match goes from meetAtTable to
 * playOut, which waits for a shooter, compares both tables and sends the shot.
 */
#include "support/Duel.h"

namespace korvi::test {
namespace {

constexpr double slice = 0.1;        // seconds that one game runs ahead of the other
constexpr double lookInterval = 0.5; // seconds
constexpr double tolerance = 1e-4;   // world units
constexpr int mostShots = 400;

Json merged(Json base, const Json& more) {
    base.merge_patch(more);
    return base;
}

bool isRunning(Duel::Side& side) { return !side.standsStill && side.game.process().state() != QProcess::NotRunning; }

bool isSameBall(const Json& mine, const Json& theirs) {
    // A pocket of -1 on both sides means that positions decide; otherwise the pocket numbers must
    // match. Gaps of 0.00006 on two axes make a distance of about 0.000085, which still passes.
    if (mine["pocket"] != -1 || theirs["pocket"] != -1) return mine["pocket"] == theirs["pocket"];
    const auto gap = [&](const char* axis) { return mine[axis].get<double>() - theirs[axis].get<double>(); };
    return std::hypot(gap("x"), gap("y"), gap("z")) <= tolerance;
}

QStringList throughGateway(ScriptedServer* gateway, const LocalServer& server) {
    if (!gateway) return server.options();
    gateway->script = ScriptedServer::forwardingTo(server);
    return {"--server", gateway->url()};
}

} // namespace

Duel::Side::Side(LocalServer& server, int seed, Json config, const QStringList& serverOptions)
    : proxy(server.socketUrl("/rooms"), static_cast<std::uint32_t>(seed)),
      game(QStringList(serverOptions) << "--seed" << QString::number(seed), merged(proxy.config(), config)) {
    // The newest user is this player only once the game has signed in and while no other game is
    // signing in, so the sides are built one after the other.
    game.waitForScreen("home");
    id = server.userIds().last();
}

Duel::Duel(int seed, const Json& config, ScriptedServer* annGateway, ScriptedServer* benGateway)
    : ann(server, 2 * seed, config, throughGateway(annGateway, server)),
      ben(server, 2 * seed + 1, config, throughGateway(benGateway, server)) {
    look();
}

Duel::Duel(std::unique_ptr<FaultProxy>& annProxy, int seed, const Json& config)
    : ann(server, 2 * seed, config, (annProxy = std::make_unique<FaultProxy>(server.url()))->options()),
      ben(server, 2 * seed + 1, config, server.options()) {
    look();
}

void Duel::look() {
    for (Side* side : {&ann, &ben})
        if (!side->standsStill) side->seen = isRunning(*side) ? side->game.look() : Json::object();
}

void Duel::run(double seconds) {
    // Counting whole slices keeps rounding errors from adding up: 0.5 s is 5 slices. Less than
    // half a slice, such as 0.04 s, runs nothing.
    for (long left = std::lround(seconds / slice); left > 0; --left) {
        for (Side* side : {&ann, &ben}) {
            if (!isRunning(*side)) continue;
            side->proxy.advance(slice);
            side->game.run(slice);
        }
    }
    look();
}

void Duel::runUntil(const QString& what, const std::function<bool()>& condition, double limit) {
    look();
    for (double waited = 0; !condition(); waited += lookInterval) {
        if (waited >= limit)
            throw std::runtime_error("waited in vain for " + what.toStdString() + "\nAnn: " + ann.seen.dump() +
                                     "\nBen: " + ben.seen.dump());
        run(lookInterval);
    }
}

void Duel::tap(Side& side, const QString& control) {
    // Waits with both games running. Device::tap would also wait for the control, but by running
    // its own game alone, which would put it ahead of the other.
    runUntil(control, [&] { return side.offers(control); });
    side.game.tap(control);
}

void Duel::search(Side& side) {
    tap(side, "home.oneOnOne");
    tap(side, "themes.play");
    runUntil("the search screen", [&] { return side.seen["screen"] == "search"; });
}

void Duel::meetAtTable() {
    search(ann);
    search(ben);
    nextShooter();
}

Duel::Side* Duel::nextShooter() {
    const auto isDecided = [this] { return ann.winner() >= 0 && ben.winner() >= 0; };
    runUntil("the next turn", [&] { return isDecided() || ann.is("canShoot") || ben.is("canShoot"); });
    if (isDecided()) return nullptr;
    return ann.is("canShoot") ? &ann : &ben;
}

QStringList Duel::disagreements() const {
    const Json &mine = ann.seen, &theirs = ben.seen;
    QStringList found;
    for (std::size_t ball = 0; ball < mine["balls"].size(); ++ball)
        if (!isSameBall(mine["balls"][ball], theirs["balls"][ball]))
            found << QString("ball %1: ").arg(ball) + jsonText(mine["balls"][ball]) + jsonText(theirs["balls"][ball]);
    // Each side calls itself 0 and its opponent 1, so agreement is 0 against 1. Two zeros are a
    // conflict, and so is a winner on one side with -1 on the other. Turn and groups no longer
    // count after that.
    if (ann.winner() >= 0 || ben.winner() >= 0) return ann.winner() == 1 - ben.winner() ? found : found << "winner";
    const bool isOpen = mine["group"] == "open";
    // Both tables must be open, or neither; once they are not, the two players must hold different
    // groups.
    if (isOpen != (theirs["group"] == "open") || isOpen != (mine["group"] == theirs["group"])) found << "groups";
    if (mine["myTurn"] == theirs["myTurn"]) found << "turn";
    if (mine["ballInHand"] != theirs["ballInHand"]) found << "ball in hand";
    return found;
}

int Duel::playOut(const std::function<Json(int shot)>& request) {
    for (int shot = 0; shot < mostShots; ++shot) {
        Side* shooter = nextShooter();
        // Compared before the null check, so that the final position is checked too.
        if (const QStringList found = disagreements(); !found.isEmpty()) {
            ++disagreeingShots;
            ADD_FAILURE() << "after " << shot << " shots: " << found.join(", ").toStdString();
        }
        if (!shooter) return shot;
        shooter->game.ask(request(shot));
        // Until the shot has reached the other table, nextShooter could take the turn just played
        // for a new one.
        runUntil("the shot", [&] { return opponentOf(*shooter).is("moving"); });
    }
    throw std::runtime_error("the match does not end");
}

Duel::Side& Duel::decideQuickly() {
    nextShooter();
    // Each game keeps its own table, so both must be given the same layout.
    for (Side* side : {&ann, &ben}) side->game.ask(blackOverAPocket());
    playOut([](int shot) { return shot == 0 ? potTheBlack() : Json{{"do", "assist"}}; });
    return ann.winner() == 0 ? ann : ben;
}

} // namespace korvi::test
