/*
 * Plays friend challenges from invitation to match, over a local server that keeps the accounts
 * and coins. Ann always has a full game; Bob is a second game, bare API requests or a raw room
 * client, depending on how much of him a test needs. Notices reach a game as pushes, either caused
 * by the other player or sent by the server's operate command, where type 0 is a challenge and
 * type 1 an acceptance. Each game runs on its own clock, so time passed in one does not pass in
 * the other. Accounts start with 10,000 coins, and most endings are checked by what is left.
 */
#include "support/Device.h"
#include "support/RawRoomClient.h"

namespace korvi::test {
namespace {

Json named(const char* name) { return {{"account", {{"gamesServiceName", name}}}}; }

/// A friend who accepted waits this long for the challenger; long enough to outlast the notification.
constexpr double friendWait = 30; // seconds

Json waitingFriend(const char* name) {
    Json config = named(name);
    config["online"] = {{"friendWaitTime", friendWait}};
    return config;
}

void waitForTable(Device& device) {
    device.waitUntil("the table", [](const Json& seen) { return seen["scene"] == "table"; });
}

void openFriends(Device& device) {
    device.tap("home.friends");
    device.waitForScreen("friends");
}

void search(Device& device, const QString& text) {
    device.type("findFriends.query", text);
    device.tap("findFriends.search");
}

/// Ann plays through the game; her friends act through the API.
class Friends : public testing::Test {
protected:
    explicit Friends(const Json& annConfig = named("Ann")) : ann{server.options(), annConfig} {
        ann.waitForScreen("home");
        // Read before any Bob signs in, so the first user can only be Ann.
        annId = server.userIds().first();
    }

    // Befriends before it challenges, with one body for both requests. It may be called again in
    // the same test, and it leaves the token that bobIsWaiting needs.
    void bobChallenges(int theme) {
        bobToken = server.signIn("Bob").token;
        for (const char* path : {"/v1/friend/add", "/v1/friend/challenge"})
            server.request("POST", path, {{"friendId", toJson(annId)}, {"themeIndex", theme}}, bobToken);
    }
    // True while Bob's challenge is unanswered. It reads the first entry of his list, so Ann must
    // be his first friend.
    bool bobIsWaiting() {
        return server.request("GET", "/v1/friend/list", {}, bobToken).body["data"][0]["isChallenged"];
    }
    // The action runs while Ann's game is closed, so she meets its result only as the game starts.
    void restartAnn(const std::function<void()>& meanwhile) {
        ann.quit();
        meanwhile();
        ann.launch();
    }
    // Starts and ends on the friends screen. It adds the first hit, so the text must bring the
    // wanted player to the top.
    void befriend(const QString& name) {
        ann.tap("friends.find");
        search(ann, name);
        ann.tap("findFriends.hits.0.add");
        ann.tap("findFriends.back");
    }

    // Must stay declared before the devices: they are built from its options, and members are
    // destroyed in reverse order, so the server outlives them.
    LocalServer server;
    Device ann;
    QString annId;
    QString bobToken;
};

/// Two games against one server.
class TwoFriends : public Friends {
protected:
    TwoFriends() : Friends(waitingFriend("Ann")) {
        bob.waitForScreen("home");
        openFriends(ann);
        befriend("bob");
    }

    // Ann must be on the friends screen with Bob in the first row. One step through the themes
    // picks a stake of 2000, which is why 1999 coins are too few and a match leaves 8000. On
    // return Bob's notice is up and can be tapped at once.
    void challengeBob() {
        ann.tap("friends.list.0.challenge");
        ann.tap("themes.next");
        ann.tap("themes.play");
        ann.waitForText("Challenge sent");
        bob.waitForText("has challenged You!");
    }
    // Moves both games on in turn by a quarter of a second, since a handshake needs the two of
    // them running; waiting on one alone would leave the other standing still. The bound is 120
    // steps, 30 seconds for each game. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void advanceUntil(const std::function<bool()>& condition) {
        for (int step = 0; !condition(); ++step) {
            ASSERT_LT(step, 120) << ann.look() << bob.look();
            for (Device* device : {&ann, &bob}) device->run(0.25);
        }
    }
    void expectAStakedMatch() {
        const auto playsAgainst = [](Device& device, const char* name) {
            return device.look()["scene"] == "table" && device.shows(name);
        };
        advanceUntil([&] { return playsAgainst(ann, "Bob") && playsAgainst(bob, "Ann"); });
        // Only one of the two gets the turn, and either may be the one, so the wait accepts both.
        advanceUntil([&] { return ann.look()["canShoot"] == true || bob.look()["canShoot"] == true; });
        EXPECT_NE(ann.look()["myTurn"], bob.look()["myTurn"]);
        for (const char* name : {"Ann", "Bob"}) EXPECT_EQ(server.user(name)["currentGold"], 8000) << name;
    }

    Device bob{server.options(), waitingFriend("Bob")};
};

TEST_F(TwoFriends, AChallengeLeadsBothToAPrivateMatch) {
    challengeBob();
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    ann.waitForText("has accepted your challenge");
    ann.tap("notification.ok");
    expectAStakedMatch();
}

TEST_F(TwoFriends, BothMayBeInAnotherMatchMeanwhile) {
    bob.tap("home.twoPlayers");
    waitForTable(bob);
    challengeBob();
    ann.back();
    ann.tap("home.twoPlayers");
    waitForTable(ann);
    // Bob has to go first: Ann's notice exists only once he has accepted.
    for (Device* device : {&bob, &ann}) {
        device->tap("notification.ok");
        device->waitForText("Do you want to exit the game?");
        device->tap("dialog.ok");
        device->waitForScreen("search");
    }
    expectAStakedMatch();
}

TEST_F(TwoFriends, AnAcceptanceThatOpensTheGameLeadsToTheMatch) {
    challengeBob();
    ann.quit();
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    // No notice is tapped here: starting the game with the acceptance waiting is enough to lead
    // Ann to the match.
    ann.launch();
    expectAStakedMatch();
}

TEST_F(TwoFriends, ADeclineAndTooFewCoinsBothAnswerTheChallenger) {
    bob.quit();
    // One coin short of the stake, set while Bob's game is closed.
    server.operate({"coins", "Bob", "1999"});
    bob.launch();
    bob.waitForScreen("home");
    for (const bool accepts : {true, false}) {
        challengeBob();
        bob.tap(accepts ? "notification.ok" : "notification.cancel");
        if (accepts) {
            bob.waitForText("You do not have enough coins.");
            bob.tap("dialog.cancel");
        }
        bob.waitForScreen("home"); // and the decline has been answered
        // The challenge button is back only after the answer has reached Ann, and the next round
        // needs it.
        ann.tap("friends.friendsTab");
        ann.waitForControl("friends.list.0.challenge");
    }
    EXPECT_EQ(server.user("Bob")["currentGold"], 1999);
}

TEST_F(TwoFriends, AFriendWhoLeavesDuringTheHandshakeLeadsHome) {
    challengeBob();
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    ann.tap("notification.ok");
    // Ann's name on Bob's screen shows that the two have met in the room. Her game is killed at
    // that point, before any stake is taken, so Bob keeps his 10,000.
    advanceUntil([&] { return bob.shows("Ann"); });
    ann.kill();
    bob.tap("dialog.ok");
    bob.waitForScreen("home");
    EXPECT_EQ(server.user("Bob")["currentGold"], 10'000);
}

TEST_F(TwoFriends, AnAcceptedChallengeStaysOnTheFriendsScreenWhileTheFriendWaits) {
    challengeBob();
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    ann.waitForText("has accepted your challenge");
    // Long enough for the notice to go away by itself, yet within the 30 seconds of friendWait, so
    // the row in the list still offers to play.
    ann.run(24.5);
    EXPECT_FALSE(ann.offers("notification.ok"));
    ann.tap("friends.list.0.play");
    expectAStakedMatch();
}

TEST_F(TwoFriends, AnAcceptanceMissedAtTheTableStaysOnTheFriendsScreen) {
    challengeBob();
    ann.back();
    ann.tap("home.twoPlayers");
    waitForTable(ann);
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    ann.waitForText("has accepted your challenge");
    ann.run(24.5);
    ann.tap("hud.leave");
    ann.tap("dialog.ok");
    ann.waitForScreen("home");
    openFriends(ann);
    ann.tap("friends.list.0.play");
    expectAStakedMatch();
}

TEST_F(TwoFriends, AFriendWhoIsNotJoinedGoesHomeAtNoCharge) {
    challengeBob();
    bob.tap("notification.ok");
    bob.waitForScreen("search");
    ann.waitForControl("friends.list.0.play");
    // The 5 seconds are a margin over the friend's own wait of 30.
    bob.waitForText("Your friend has not come.", friendWait + 5);
    EXPECT_EQ(server.user("Bob")["currentGold"], 10'000);
    bob.tap("dialog.ok");
    bob.waitForScreen("home");
    EXPECT_EQ(bob.look()["coins"], 10'000);
    ann.waitForControl("friends.list.0.challenge", friendWait); // each game has a clock of its own
    EXPECT_FALSE(ann.offers("friends.list.0.play"));
}

/// Bob accepted, but his game never reached the room: Ann, who plays now, makes the room herself and waits there.
TEST_F(TwoFriends, AChallengerWhoseFriendNeverComesGoesHomeAtNoCharge) {
    server.operate({"push", "Ann", "notificationType=1", "name=Bob", "roomId=nobodysRoom"});
    ann.tap("notification.ok");
    ann.waitForScreen("search");
    ann.waitForText("Your friend has not come.", friendWait + 5);
    ann.tap("dialog.ok");
    ann.waitForScreen("home");
    EXPECT_EQ(server.user("Ann")["currentGold"], 10'000);
}

/// Ann's game cannot reach the room service.
class FriendsWithoutRooms : public Friends {
protected:
    // The configuration replaces the default one, so it has to name Ann again. The short wait of 3
    // seconds lets the failure show well within the 10 that the tests allow.
    FriendsWithoutRooms()
        : Friends({{"account", {{"gamesServiceName", "Ann"}}},
                   {"online", {{"roomService", "ws://127.0.0.1:9/rooms"}, {"connectedToServiceWaitTime", 3}}}}) {}
};

TEST_F(FriendsWithoutRooms, AnAcceptanceEndsInAMessageAndCostsNothing) {
    openFriends(ann);
    // The first round accepts from the notice, the second lets the notice run out and accepts from
    // the list. After both the challenge must still be open, so that it can be accepted again.
    for (const bool fromPush : {true, false}) {
        bobChallenges(0);
        if (fromPush) {
            ann.tap("notification.ok");
        } else {
            ann.run(24.5);
            ann.tap("friends.challengesTab");
            ann.tap("friends.challenges.0.accept");
        }
        ann.waitForText("Something went wrong", 10);
        ann.tap("dialog.ok");
        ann.waitForScreen("friends");
        EXPECT_EQ(server.user("Ann")["currentGold"], 10'000);
        EXPECT_EQ(ann.look()["coins"], 10'000);
        EXPECT_TRUE(bobIsWaiting());
    }
}

TEST_F(FriendsWithoutRooms, AnAcceptanceStaysOfferedAfterAFailedWayToTheRoom) {
    bobToken = server.signIn("Bob").token;
    openFriends(ann);
    befriend("bob");
    ann.tap("friends.list.0.challenge");
    ann.tap("themes.play");
    ann.waitForText("Challenge sent");
    // Bob has no game here; his acceptance comes through the API and raises the notice on Ann's
    // side.
    server.request("POST", "/v1/friend/accept", {{"challengerId", toJson(annId)}, {"cloudRegion", 0}}, bobToken);
    ann.tap("notification.ok");
    ann.waitForControl("bigDialog.cancel", 10);
    ann.tap("bigDialog.cancel");
    ann.waitForScreen("home");
    openFriends(ann);
    ann.waitForControl("friends.list.0.play");
}

TEST_F(Friends, AreFoundAddedFilteredAndRemoved) {
    for (const char* name : {"Bob", "<b>Cléo</b>"}) server.signIn(name);
    openFriends(ann);
    ann.tap("friends.find");
    // Two spaces count as an empty field, so the text is trimmed before it is checked.
    for (const auto& [text, complaint] : {std::pair{"  ", "Field cannot be empty"}, {"zed", "No users found!!"}}) {
        search(ann, text);
        ann.waitForText(complaint);
        ann.tap("dialog.ok");
    }
    ann.back();
    // Bob is added twice but must take up one row, so the list ends after the second. The searches
    // also show that part of a name in lower case is enough.
    for (const char* name : {"bob", "clé", "bob"}) befriend(name);
    ann.waitForControl("friends.list.1.challenge");
    EXPECT_FALSE(ann.offers("friends.list.2.challenge"));

    // The filter ignores case and the spaces around the text, and the name's markup must appear as
    // plain characters.
    ann.type("friends.filter", " CLÉ ");
    EXPECT_TRUE(ann.shows("<b>Cléo</b>"));
    EXPECT_FALSE(ann.shows("Bob"));
    ann.tap("friends.removeMode");
    // Rows are numbered within the filtered list, so row 0 is Cléo here although Bob is a friend
    // too.
    ann.tap("friends.list.0.remove");
    ann.tap("friends.friendsTab");
    ann.waitForControl("friends.list.0.challenge");
    EXPECT_TRUE(ann.shows("Bob"));
    EXPECT_FALSE(ann.shows("<b>Cléo</b>"));
}

// Takes four roads with too few coins: the challenges list, a challenge of Ann's own, an
// acceptance notice and a challenge notice. The first three leave Bob's challenge open; only the
// last declines it.
TEST_F(Friends, EveryRoadToARoomChecksTheCoins) {
    restartAnn([&] { server.operate({"coins", "Ann", "2999"}); });
    openFriends(ann);
    bobChallenges(2);
    const auto expectRefusal = [&] {
        ann.waitForText("You do not have enough coins.");
        ann.tap("dialog.cancel");
        ann.waitForScreen("friends");
    };
    ann.tap("friends.challengesTab");
    ann.tap("friends.challenges.0.accept");
    expectRefusal();

    // Outwaits the notice of Bob's challenge, so that the later taps on a notice meet the one just
    // pushed.
    ann.run(24);
    EXPECT_FALSE(ann.offers("notification.ok"));
    ann.tap("friends.friendsTab");
    befriend("Bob");
    ann.tap("friends.list.0.challenge");
    ann.tap("themes.play");
    ann.waitForText("Challenge Friend");
    ann.tap("dialog.ok");
    expectRefusal();

    server.operate({"push", "Ann", "notificationType=1", "themeIndex=2", "roomId=room"});
    ann.tap("notification.ok");
    expectRefusal();
    EXPECT_TRUE(bobIsWaiting());

    bobChallenges(2);
    ann.tap("notification.ok");
    expectRefusal();
    EXPECT_FALSE(bobIsWaiting()); // from a push, too few coins decline
}

TEST_F(Friends, AtTheTableAnAcceptanceAsksBeforeLeavingAndItsNoticeGoesAway) {
    ann.tap("home.twoPlayers");
    waitForTable(ann);
    server.operate({"push", "Ann", "notificationType=1", "name=Bob", "roomId=room"});
    ann.tap("notification.ok");
    ann.waitForText("Do you want to exit the game?");
    ann.tap("dialog.cancel");
    EXPECT_EQ(ann.look()["scene"], "table");

    // The first notice was used up by the tap, so a second is pushed and left alone to run out.
    server.operate({"push", "Ann", "notificationType=1", "name=Bob", "roomId=room"});
    ann.waitForControl("notification.ok");
    ann.run(24.5);
    EXPECT_FALSE(ann.offers("notification.ok"));
    EXPECT_EQ(ann.look()["scene"], "table");
}

TEST_F(Friends, AChallengeOpensTheGameAndIsDeclinedAndUnfitPushesAreDropped) {
    restartAnn([&] { bobChallenges(0); });
    ann.waitForControl("friends.challenges.0.accept");
    ann.tap("friends.removeMode");
    ann.tap("friends.challenges.0.decline");
    EXPECT_FALSE(bobIsWaiting());

    // Each push is a challenge with one unfit field: a theme out of range, a theme that is no
    // number, an empty region, or another type given after the first.
    for (const char* entry : {"themeIndex=5", "themeIndex=two", "cloudRegion=", "notificationType=5"})
        server.operate({"push", "Ann", "notificationType=0", entry});
    // Gives the pushes time to arrive, as the checks below would also pass before they did.
    ann.run(0.5);
    EXPECT_FALSE(ann.shows("has challenged You!"));
    EXPECT_EQ(ann.look()["overlays"], Json::array());

    bobChallenges(0);
    ann.tap("notification.cancel");
    EXPECT_FALSE(bobIsWaiting());
}

/// The friend's game gave up its way into the room, but its seat there is still held: the challenger who comes in
/// meets nobody who answers, and goes home with a message at no charge.
TEST_F(Friends, AChallengerWhoJoinsASilentFriendGoesHome) {
    // Joins the room as a player but runs no game, so nothing answers Ann's handshake. The push
    // names this same room, which is how she gets in and finds the seat taken.
    RawRoomClient bob{server, "Bob"};
    bob.join("friendRoom", {{"ThemeType", 0}, {"isPrivate", true}, {"isTournament", false}});
    server.operate({"push", "Ann", "notificationType=1", "name=Bob", "_id=" + bob.account().id, "roomId=friendRoom"});
    ann.tap("notification.ok");
    ann.waitForScreen("search");
    ann.waitForText("Your friend does not answer.", 45); // the handshake's bound
    ann.tap("dialog.ok");
    ann.waitForScreen("home");
    EXPECT_EQ(server.user("Ann")["currentGold"], 10'000);
}

} // namespace
} // namespace korvi::test
