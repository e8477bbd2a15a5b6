#pragma once

#include "support/Device.h"
#include "support/FaultProxy.h"
#include "support/RelayProxy.h"
#include "support/ScriptedServer.h"

namespace korvi::test {

/// Two signed-in players of one server, whose games are advanced in turn.
class Duel {
public:
    struct Side {
        Side(LocalServer& server, int seed, Json config, const QStringList& serverOptions);

        RelayProxy proxy;
        Device game;
        QString id;
        /// The last look.
        Json seen;
        /// While the test keeps its game from running (as when it holds back a reply): `run` and `runUntil` leave it
        /// out.
        bool standsStill = false;

        bool offers(const QString& control) const { return jsonField<QStringList>(seen, "controls").contains(control); }
        bool shows(const QString& text) const { return jsonField<QStringList>(seen, "texts").contains(text); }
        bool is(const char* flag) const { return jsonField<bool>(seen, flag); }
        int winner() const { return jsonField<int>(seen, "winner", -1); }
    };

    static constexpr int startingCoins = 10'000;
    static constexpr int fee = 1000;

    /// Both at home. Each one's requests to the server pass through the gateway given for it.
    explicit Duel(int seed = 1, const Json& config = Json::object(), ScriptedServer* annGateway = nullptr,
                  ScriptedServer* benGateway = nullptr);
    /// Ann's requests to the server pass through a proxy in front of it, which `annProxy` is then given.
    Duel(std::unique_ptr<FaultProxy>& annProxy, int seed = 1, const Json& config = Json::object());

    LocalServer server;
    /// Ann searches first, and so is the room's master.
    Side ann, ben;

    Side& opponentOf(const Side& side) { return &side == &ann ? ben : ann; }
    Json account(const Side& side) const { return server.user(side.id); }
    int coinsOf(const Side& side) const { return account(side)["currentGold"]; }

    /// A game that was killed is left out.
    void run(double seconds);
    /// Throws, naming `what`, after that much game time.
    void runUntil(const QString& what, const std::function<bool()>& condition, double limit = 40);
    void tap(Side& side, const QString& control);

    /// From home to the search screen.
    void search(Side& side);
    void meetAtTable();
    /// Waits for whoever may shoot next; null once the match is decided.
    Side* nextShooter();
    /// What the two tables disagree on; empty when nothing.
    QStringList disagreements() const;
    /// Fails the test at each shot after which the tables differ, and counts those shots here.
    int disagreeingShots = 0;
    /// Plays until the match is decided. Gives the number of shots.
    int playOut(const std::function<Json(int shot)>& request);
    /// Has whoever breaks pot the black, which decides the match at once. Gives the winner.
    Side& decideQuickly();
    /// The two requests with which it does that.
    static Json blackOverAPocket() { return {{"do", "place"}, {"balls", {{"0", {-1.1, 0.4}}, {"8", {-1.3, 0.6}}}}}; }
    static Json potTheBlack() { return {{"do", "shoot"}, {"yaw", -45}, {"power", 0.3}}; }

private:
    void look();
};

} // namespace korvi::test
