#include "flows/AccountSteps.h"
#include "support/FaultProxy.h"

namespace korvi::test {
namespace {

using Fault = FaultProxy::Fault;

const QString offline = "You are not connected to the internet.";

/// A player signed in through the proxy, at the home screen.
struct PlayerBehindAProxy {
    explicit PlayerBehindAProxy(const Json& config = Json::object()) : device(proxy.options(), config) {
        device.waitForScreen("home");
        id = playerId(device);
    }

    LocalServer server;
    FaultProxy proxy{server.url()};
    Device device;
    QString id;
};

// The session check's reply, some 500 bytes at ten a second, would hold the start for most of a minute.
TEST(SlowServer, AStartWithASavedSessionEndsInTheConnectionDialogWithinTheTotalTime) {
    PlayerBehindAProxy player(Json{{"server", {{"requestTotalTime", 10}}}});
    player.device.quit();
    player.proxy.arm({"POST", "/v1/user/verifySession", 1, Fault::trickle, 10});
    const int signIns = player.proxy.count("POST", "/v1/user/socialLogin");
    player.device.launch();
    answer(player.device, offline); // its Retry
    player.device.waitForScreen("home");
    EXPECT_EQ(playerId(player.device), player.id);
    // A dropped session would have been made up for by the games-service account, as the same player.
    EXPECT_EQ(player.proxy.count("POST", "/v1/user/socialLogin"), signIns) << "the session was lost on a slow server";
}

// The dialog that a silent server brings stands between two waits: its Retry is a new one, not the rest of the first.
TEST(SlowServer, ARetryFromTheConnectionDialogHasAWholeTotalTime) {
    PlayerBehindAProxy player(Json{{"server", {{"requestTimeout", 4}, {"requestTotalTime", 8}}}});
    player.device.quit();
    player.proxy.arm({"POST", "/v1/user/verifySession", 1, Fault::hold});
    player.proxy.arm({"POST", "/v1/user/verifySession", 2, Fault::trickle, 100}); // some 6 s
    player.device.launch();
    answer(player.device, offline); // its Retry, some 4 s into the overlay
    player.device.waitForScreen("home");
}

// With no total time to speak of, only the back key can end the wait within the driver's minute.
TEST(SlowServer, TheBackKeyEndsTheFriendsScreensWaitAtOnce) {
    PlayerBehindAProxy player(Json{{"server", {{"requestTotalTime", 3600}}}});
    Device& device = player.device;
    const int next = player.proxy.count("GET", "/v1/friend/list") + 1; // the sign-in fetched it already
    player.proxy.arm({"GET", "/v1/friend/list", next, Fault::trickle, 1});
    device.ask({{"do", "tap"}, {"on", "home.friends"}, {"answered", false}});
    EXPECT_EQ(device.look()["overlays"], Json::array({"friendsLoading"}));
    device.back();
    EXPECT_EQ(player.proxy.fired(), 1);
    device.waitForScreen("friends", 1);
    device.back();
    device.waitForScreen("home");
}

TEST(SlowServer, TheBackKeyGivesUpASearchAsALostConnection) {
    PlayerBehindAProxy player(Json{{"server", {{"requestTotalTime", 3600}}}});
    Device& device = player.device;
    player.proxy.arm({"GET", "/v1/game/find_match/1/0", 1, Fault::trickle, 1});
    device.tap("home.oneOnOne");
    device.ask({{"do", "tap"}, {"on", "themes.play"}, {"answered", false}});
    EXPECT_EQ(device.look()["overlays"], Json::array({"loading"}));
    device.back();
    answer(device, "Something went wrong");
    device.waitForScreen("home");
    EXPECT_EQ(device.look()["coins"], 10000);
}

} // namespace
} // namespace korvi::test
