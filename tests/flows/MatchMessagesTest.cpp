// The game against an opponent whose messages are written by hand, as a cheat's would be.
#include "support/Device.h"
#include "support/RawRoomClient.h"

namespace korvi::test {
namespace {

bool isAt(const Json& ball, double x, double z) {
    constexpr double tolerance = 1e-4; // world units
    return std::abs(ball["x"].get<double>() - x) < tolerance && std::abs(ball["z"].get<double>() - z) < tolerance;
}

/// The arguments of a message that names a spot.
Json spot(double x, double y, double z) { return Json::array({Json::array({x, y, z})}); }
Json spotOf(const Json& ball) { return spot(ball["x"], ball["y"], ball["z"]); }

class HandWrittenOpponent : public testing::Test {
protected:
    /// At the table, where the opponent is to break.
    HandWrittenOpponent() {
        game.waitForScreen("home");
        game.tap("home.oneOnOne");
        game.tap("themes.play");
        game.waitUntil("the search", [](const Json& seen) { return seen["screen"] == "search"; });
        mallory.joinListedRoom();
        mallory.call("OnOpponenReadToPlay", Json::array({"", false}));
        game.waitUntil("the game's answer", [this](const Json&) { return mallory.heard("OnOpponenReadToPlay") > 0; });
        mallory.call("OnOpponenStartToPlay", Json::array({1}));
        game.waitUntil("the table", [](const Json& seen) { return seen["scene"] == "table"; });
        mallory.call("OnOpponenWaitingForYourTurn");
        mallory.call("OnOpponenInGameScene");
    }

    /// The game's next chance to shoot, once Mallory has said that she is ready for it.
    Json gamesTurn() {
        return game.waitUntil("the game's turn", [](const Json& seen) { return seen["canShoot"] == true; });
    }
    /// The game pockets the black early, on its turn, and loses.
    void losesByPottingTheBlack() {
        game.ask({{"do", "place"}, {"balls", {{"0", {-1.1, 0.4}}, {"8", {-1.3, 0.6}}}}});
        game.ask({{"do", "shoot"}, {"yaw", -45}, {"power", 0.3}});
        game.waitUntil("the result", [](const Json& seen) { return seen["winner"] == 1; });
    }
    /// Says each, then checks that the cue ball has not left its spot.
    void expectRefused(const std::vector<std::pair<QString, Json>>& messages) {
        const Json cueBall = game.look()["balls"][0];
        for (const auto& [name, arguments] : messages) {
            mallory.call(name, arguments);
            game.run(0.5);
            EXPECT_TRUE(isAt(game.look()["balls"][0], cueBall["x"], cueBall["z"])) << name.toStdString();
        }
        EXPECT_TRUE(game.look()["canShoot"]);
    }

    LocalServer server;
    Device game{server.options()};
    RawRoomClient mallory{server, "Mallory"};
};

TEST_F(HandWrittenOpponent, PlacesTheCueBallOnlyWhileSheHasItInHand) {
    const double y = game.look()["balls"][0]["y"];
    mallory.call("SelectBallPosition", spot(-1.0, y, 0.2));
    mallory.call("OnSendTime",
                 Json::array({1, false})); // her time runs out while she holds the ball, which her game then drops
    mallory.call("SetBallPosition", spot(-1.0, y, 0.3));
    Json seen = gamesTurn();
    EXPECT_TRUE(seen["ballInHand"]);
    EXPECT_TRUE(isAt(seen["balls"][0], -1.0, 0.3));

    const Json onBall = spotOf(seen["balls"][5]);
    expectRefused({{"SelectBallPosition", onBall}, {"OnMoveBall", onBall}, {"SetBallPosition", onBall}});

    // A break that pots a ball keeps the turn, with no ball in hand for anyone.
    game.ask({{"do", "place"}, {"balls", {{"0", {-1.1, 0.4}}, {"1", {-1.3, 0.6}}}}});
    game.ask({{"do", "shoot"}, {"yaw", -45}, {"power", 0.3}});
    game.waitUntil("the stop", [this](const Json&) { return mallory.heard("WaitAndStopMoveFromNetwork") > 0; });
    mallory.call("OnOpponenWaitingForYourTurn");
    seen = gamesTurn();
    ASSERT_NE(seen["balls"][1]["pocket"], -1);
    EXPECT_FALSE(seen["ballInHand"]);
    const Json onOtherBall = spotOf(seen["balls"][5]);
    expectRefused({{"SetBallPosition", onOtherBall}, {"SelectBallPosition", onOtherBall}});
}

TEST_F(HandWrittenOpponent, CannotPutTheCueBallDownLongAfterHerTurn) {
    const double y = game.look()["balls"][0]["y"];
    mallory.call("SelectBallPosition", spot(-1.0, y, 0.2));
    mallory.call("OnSendTime", Json::array({1, false})); // and she keeps the ball
    const Json seen = gamesTurn();
    EXPECT_TRUE(seen["ballInHand"]);
    game.run(5);
    expectRefused({{"SetBallPosition", spotOf(seen["balls"][5])}});
}

TEST_F(HandWrittenOpponent, AsksForARematchOnlyOnceTheMatchIsOver) {
    const Json wish = Json::array({"mallory;;;Mallory;0;10000;100;0;1;0;False;False;", false});
    mallory.call("OnSendTime", Json::array({1, false}));
    gamesTurn();
    mallory.call("OnRequestRematch", wish);
    losesByPottingTheBlack();
    const int coins = game.look()["coins"];
    game.tap("result.rematch");
    game.waitUntil("the game's wish", [this](const Json&) { return mallory.heard("OnRequestRematch") > 0; });
    game.run(8); // longer than the coins take to fly into the pot
    const Json seen = game.look();
    EXPECT_EQ(seen["winner"], 1) << "a rematch has begun that Mallory asked for only in mid-match";
    EXPECT_EQ(seen["coins"], coins);

    mallory.call("OnRequestRematch", wish);
    game.waitUntil("the rematch", [](const Json& seen) { return seen["winner"] == -1; });
}

TEST_F(HandWrittenOpponent, ARematchAskThatIsNeverAnsweredIsWithdrawn) {
    mallory.call("OnSendTime", Json::array({1, false}));
    gamesTurn();
    losesByPottingTheBlack();
    const int coins = game.look()["coins"];
    game.tap("result.rematch");
    game.waitUntil("the game's wish", [this](const Json&) { return mallory.heard("OnRequestRematch") > 0; });
    game.waitForText("Your opponent did not answer.", 35);
    game.tap("dialog.ok");
    EXPECT_FALSE(game.offers("result.rematch"));

    mallory.call("OnRequestRematch", Json::array({"mallory;;;Mallory;0;10000;100;0;1;0;False;False;", false}));
    game.run(8); // longer than the coins take to fly into the pot
    const Json seen = game.look();
    EXPECT_EQ(seen["winner"], 1) << "a rematch has begun after the game gave up on it";
    EXPECT_EQ(seen["coins"], coins);
    EXPECT_TRUE(game.offers("result.home"));
}

} // namespace
} // namespace korvi::test
