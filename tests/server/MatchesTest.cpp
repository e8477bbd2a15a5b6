#include "platform/RoomClient.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <QDeadlineTimer>

namespace korvi::test {
namespace {

using platform::ClientState;
using testing::ElementsAre;

constexpr const char* computer = "5ed9e8327432774907beea70";
constexpr int coins = 10'000; // each player's at the start

class Matches : public EngineFixture {
protected:
    struct Player : LocalServer::Account {
        platform::RoomClient client;
        QStringList heard;
    };

    Matches() {
        server.useInEngine();
        for (const auto& [player, name] : {std::pair(&ann, "Ann"), std::pair(&ben, "Ben"), std::pair(&cat, "Cat")}) {
            static_cast<LocalServer::Account&>(*player) = server.signIn(name);
            server.operate({"coins", player->id, QString::number(coins)});
            QStringList* heard = &player->heard;
            listen(player->client.onCall, [heard](const auto&, const QString& call, const Json&) { *heard << call; });
            listen(player->client.onPlayerLeft, [heard] { *heard << "left"; });
            player->client.connect({player->id, player->token, "1"});
        }
        runFrames();
    }

    QString find(const Player& player, const QString& terms) {
        const Json reply = server.request("GET", "/v1/game/find_match/" + terms, {}, player.token).body;
        return jsonField<QString>(jsonField<Json>(reply, "data"), "roomId");
    }
    bool join(Player& player, const QString& room, const Json& properties = {{"ThemeType", 1}}) {
        player.client.joinOrCreateRoom(room, {.properties = properties});
        runFrames();
        return player.client.inRoom();
    }
    void say(Player& player, const QString& message) {
        player.client.call(*player.client.otherPlayer(), message, Json::array());
        runFrames();
    }
    /// Ann and Ben are matched on those terms and meet in the room, before either table begins. Gives the room.
    QString meet(const QString& terms) {
        const QString room = find(ann, terms);
        find(ben, terms);
        join(ann, room);
        join(ben, room);
        return room;
    }
    /// They meet and begin: the server opens the match. Gives the room.
    QString startMatch(const QString& terms) {
        const QString room = meet(terms);
        say(ben, "OnOpponenStartToPlay");
        return room;
    }
    void sitDown() {
        for (Player* player : {&ann, &ben}) say(*player, "OnOpponenInGameScene");
    }
    /// Whether it counted.
    bool report(const Player& reporter, const QString& winner, const QString& loser, bool byLeaving = false) {
        const Json body{{"themeIndex", 4},
                        {"mode", 1},
                        {"playerWon", toJson(winner)},
                        {"playerLose", toJson(loser)},
                        {"gameEndByLeaving", byLeaving}};
        const LocalServer::Answer answer = server.request("PUT", "/v1/game/endgame", body, reporter.token);
        EXPECT_EQ(answer.status, 200);
        return answer.body["data"]["counted"] == true;
    }
    /// The stake of the match in that room, as the game's profile update pays it.
    void pay(const Player& player, const QString& room) {
        EXPECT_EQ(server.request("PUT", "/v1/user", {{"stakeFor", toJson(room)}}, player.token).status, 200);
    }
    /// Coins, games, wins and streak.
    std::vector<int> record(const Player& player) {
        const Json user = server.user(player.id);
        return {user["currentGold"], user["gamesPlayed"], user["gamesWon"], user["winStreak"]};
    }

    LocalServer server;
    Player ann, ben, cat;
};

TEST_F(Matches, ARoomIsOfferedToOneOtherPlayerOfTheSameTermsUntilItIsLeft) {
    const QString room = find(ann, "1/2");
    EXPECT_NE(find(cat, "1/3"), room);
    EXPECT_NE(find(cat, "2"), room);
    EXPECT_EQ(find(ben, "1/2"), room);
    const QString next = find(cat, "1/2");
    EXPECT_NE(next, room);

    join(cat, next);
    cat.client.leaveRoom();
    runFrames();
    EXPECT_NE(find(ann, "1/2"), next);
    for (const char* unfit : {"1", "1/5", "1/-1", "3/0", "x/0"}) EXPECT_EQ(find(ann, unfit), "") << unfit;
}

TEST_F(Matches, TheRelayAdmitsOnlyTheTokensOwner) {
    for (const QString& token : {ben.token, QString("guess"), QString()}) {
        platform::RoomClient impostor;
        impostor.connect({ann.id, token, "1"});
        runFrames();
        EXPECT_EQ(impostor.state(), ClientState::Disconnected);
    }
    EXPECT_TRUE(ann.client.isConnected());
}

TEST_F(Matches, ARoomHoldsTwoAndHeldCallsKeepTheirOrder) {
    ASSERT_TRUE(join(ann, "room"));
    ASSERT_TRUE(join(ben, "room"));
    EXPECT_FALSE(join(cat, "room"));
    EXPECT_TRUE(ann.client.isMasterClient());
    EXPECT_EQ(ben.client.otherPlayer()->userId, ann.id);

    auto hold = ben.client.holdDelivery();
    say(ann, "first");
    say(ann, "second");
    ann.client.disconnect();
    runFrames(3);
    EXPECT_TRUE(ben.heard.isEmpty());
    hold.reset();
    while (ben.heard.size() < 3) runFrames();
    EXPECT_EQ(ben.heard, QStringList({"first", "second", "left"}));
    EXPECT_TRUE(ben.client.isMasterClient());
    EXPECT_FALSE(join(cat, "room"));
}

TEST_F(Matches, ARandomJoinAndTheLobbySeeOnlyVisibleRoomsThatFit) {
    ann.client.createRoom("private", {.visible = false, .properties = {{"ThemeType", 2}}});
    join(ben, "listed");
    cat.client.joinLobby();
    runFrames();
    ASSERT_EQ(cat.client.lobbyRooms().size(), 1u);
    for (const int theme : {2, 1}) {
        cat.client.joinRandomRoom({{"ThemeType", theme}});
        runFrames();
        EXPECT_EQ(cat.client.roomName(), theme == 1 ? "listed" : "");
    }
}

TEST_F(Matches, ASilentPlayerIsNoticed) {
    ann.client.disconnect();
    ann.client.backgroundTimeout = 1;
    ann.client.connect({ann.id, ann.token, "1"});
    runFrames();
    join(ann, "room");
    join(ben, "room");
    // Nobody answers pings while this process waits for the operator's command.
    const QDeadlineTimer silence(std::chrono::seconds(3));
    while (!silence.hasExpired()) server.userIds();
    while (ben.heard.isEmpty()) runFrames();
    EXPECT_FALSE(ben.client.otherPlayer());
}

// The server's own record of the match decides: what the room's creator wrote on it counts for nothing, the stakes
// are those it holds, and the master's word settles a match once.
TEST_F(Matches, EachMatchPaysOnceOnTheServersTermsFromTheStakesItHolds) {
    const QString room = find(ann, "1/1"); // a stake of 2,000
    ASSERT_EQ(find(ben, "1/1"), room);
    const Json claimed{{"ThemeType", 4}, {"isPrivate", false}, {"isTournament", true}};
    join(ann, room, claimed);
    join(ben, room, claimed);
    EXPECT_FALSE(report(ann, ann.id, ben.id)); // not yet begun
    pay(ann, room);                            // before the start: held for the seat that the computer would have taken
    say(ben, "OnOpponenStartToPlay");
    for (const Player* player : {&ann, &ann, &ben}) pay(*player, room); // taken once each
    sitDown();
    EXPECT_FALSE(report(cat, ann.id, ben.id));
    EXPECT_FALSE(report(cat, cat.id, ben.id));
    EXPECT_FALSE(report(ben, "", ""));
    EXPECT_FALSE(report(ann, ann.id, computer));
    EXPECT_THAT(record(ann), ElementsAre(coins - 2000, 0, 0, 0));

    EXPECT_TRUE(report(ann, ann.id, ben.id));
    say(ann, "OnRequestRematch");
    say(ann, "OnRequestRematch");
    EXPECT_FALSE(report(ann, ann.id, ben.id));
    EXPECT_FALSE(report(ben, ben.id, ann.id));
    EXPECT_THAT(record(ann), ElementsAre(coins + 2000, 1, 1, 1));
    EXPECT_THAT(record(ben), ElementsAre(coins - 2000, 1, 0, 0));

    say(ben, "OnRequestRematch"); // Ben's stake for the rematch never reaches the server: it is owed all the same
    pay(ann, room);
    sitDown();
    server.stop(); // a match outlives the server
    server.start();
    EXPECT_TRUE(report(ann, ben.id, ann.id));
    EXPECT_THAT(record(ann), ElementsAre(coins, 2, 1, 0));
    EXPECT_THAT(record(ben), ElementsAre(coins, 2, 1, 1));
    EXPECT_GT(server.user(ben.id)["experience"], 0);
}

// A normal result counts only on the master's word. The joiner's counts once the master has left the room with no
// counted report; a player's word that it lost counts at once.
TEST_F(Matches, OnlyTheMasterNamesTheWinnerUntilTheMasterHasGone) {
    for (const bool masterLeaves : {false, true}) {
        const QString room = startMatch("1/0");
        pay(ann, room);
        pay(ben, room);
        sitDown();
        EXPECT_FALSE(report(ben, ben.id, ann.id));
        if (masterLeaves) {
            ann.client.leaveRoom();
            runFrames();
            EXPECT_TRUE(report(ben, ben.id, ann.id));
        } else {
            EXPECT_TRUE(report(ben, ann.id, ben.id, true));
        }
        EXPECT_FALSE(report(ann, ann.id, ben.id));
        ann.client.leaveRoom();
        ben.client.leaveRoom();
        runFrames();
    }
    EXPECT_THAT(record(ann), ElementsAre(coins, 2, 1, 0));
    EXPECT_THAT(record(ben), ElementsAre(coins, 2, 1, 1));
}

// Unless both reached the table there was no match: each gets back once what the server holds for its seat, and a
// stake that never arrived gets nothing back. A room that the server never gave out moves no coins at all.
TEST_F(Matches, OnlyAStakeThatTheServerHoldsComesBackUnlessBothReachedTheTable) {
    for (Player* seated : {&ann, &ben}) {
        const QString room = startMatch("1/1");
        pay(ann, room); // Ben's stake never reaches the server
        say(*seated, "OnOpponenInGameScene");
        EXPECT_TRUE(report(ann, ann.id, ben.id)); // Ann found nobody at the table, or Ben had left before she sat down
        EXPECT_FALSE(report(ann, ann.id, ben.id));
        report(ben, ann.id, ben.id, true); // Ben's own word that he left
        ben.client.leaveRoom();
        ann.client.leaveRoom();
        runFrames();
    }
    const QString unknown = "room" + ann.id;
    join(ann, unknown);
    join(ben, unknown);
    say(ben, "OnOpponenStartToPlay");
    sitDown();
    EXPECT_FALSE(report(ann, ann.id, ben.id));
    EXPECT_FALSE(report(ben, ann.id, ben.id, true));
    EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
    EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0));
}

// Ann pays her stake on the way to the table and her game dies before she sits down; Ben, at the table, finds her gone.
// There was no match, and nobody else will report one: each gets back the stake that the server holds for it, hers
// too, and the next match of the two takes it only once.
TEST_F(Matches, TheStakeOfAPlayerWhoWentBeforeSittingDownComesBack) {
    const QString room = startMatch("1/0");
    pay(ann, room);
    pay(ben, room);
    say(ben, "OnOpponenInGameScene");
    ann.client.disconnect();
    runFrames();
    EXPECT_TRUE(report(ben, ben.id, ann.id, true));
    EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
    EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0));

    ann.client.connect({ann.id, ann.token, "1"});
    ben.client.leaveRoom();
    runFrames();
    const QString next = find(ann, "1/0");
    ASSERT_EQ(find(ben, "1/0"), next);
    join(ann, next);
    join(ben, next);
    say(ben, "OnOpponenStartToPlay");
    pay(ann, next);
    pay(ben, next);
    sitDown();
    EXPECT_TRUE(report(ann, ann.id, ben.id));
    EXPECT_THAT(record(ann), ElementsAre(coins + 1000, 1, 1, 1));
    EXPECT_THAT(record(ben), ElementsAre(coins - 1000, 1, 0, 0));
}

// The same, a step earlier: both pay on their way to the table, and Ann's game dies, or she leaves, before either
// table has begun, so the server never heard of a match between the two. Whoever reports first, each report of the
// empty table gives back the stakes that it may: both stakes come back, once.
TEST_F(Matches, AStakePaidBeforeEitherTableBeganComesBack) {
    for (const bool annReports : {false, true}) {
        const QString room = meet("1/0");
        pay(ann, room);
        pay(ben, room);
        if (annReports) {
            EXPECT_TRUE(report(ann, ben.id, ann.id, true)); // her own word that she left
        }
        ann.client.disconnect();
        runFrames();
        EXPECT_TRUE(report(ben, ben.id, ann.id, true));
        EXPECT_FALSE(report(ben, ben.id, ann.id)) << "only a departure ends a match that never began";
        EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
        EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0));
        ben.client.leaveRoom();
        ann.client.connect({ann.id, ann.token, "1"});
        runFrames();
    }
    find(ann, "1/0"); // the next search replaces the seat of the last
    EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
}

// Ben's stake, or Ann's, reaches the server only after Ben has reported the table that Ann left before it began: that
// table is over, and a stake paid for it is not held for ever.
TEST_F(Matches, AStakeThatLandsAfterTheEmptyTableWasReportedTakesNothing) {
    const QString room = meet("1/0");
    ann.client.disconnect();
    runFrames();
    EXPECT_TRUE(report(ben, ben.id, ann.id, true));
    pay(ben, room);
    pay(ann, room);
    EXPECT_FALSE(report(ann, ben.id, ann.id, true)) << "nothing is left to give back";
    EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
    EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0));
}

// Ann's game dies on the way to the table and she searches again before Ben's report of the empty table arrives: the
// seat of her last search is gone, but the server still knows that the room was given to both, and Ben's stake comes
// back.
TEST_F(Matches, AStakeComesBackThoughTheOneWhoWentHasSearchedAgain) {
    const QString room = meet("1/0");
    pay(ben, room);
    ann.client.disconnect();
    runFrames();
    EXPECT_NE(find(ann, "1/0"), room);
    EXPECT_FALSE(report(ben, ben.id, cat.id, true)) << "Cat was never given the room";
    EXPECT_TRUE(report(ben, ben.id, ann.id, true));
    EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0));
    EXPECT_THAT(record(ann), ElementsAre(coins, 0, 0, 0));
}

// Cat is given Ann's room and never comes, so the computer takes the seat: Ann's match against it is settled as any
// other, whether she loses it by leaving or wins it.
TEST_F(Matches, AMatchAgainstTheComputerCountsThoughTheRoomWasGivenToAnother) {
    for (const bool annWins : {false, true}) {
        const QString room = find(ann, "1/0");
        ASSERT_EQ(find(cat, "1/0"), room);
        pay(ann, room);
        EXPECT_TRUE(report(ann, annWins ? ann.id : computer, annWins ? computer : ann.id, !annWins));
    }
    EXPECT_THAT(record(ann), ElementsAre(coins, 2, 1, 1));
    EXPECT_THAT(record(cat), ElementsAre(coins, 0, 0, 0));
}

// Ben pays on his way to the table and his game dies, before or after the first table began; Ann never sits down (her
// search goes on elsewhere), so nobody reports. Ben's next search gives his stake back, while a match with the
// computer that his game left unreported is lost by leaving.
TEST_F(Matches, AStakeOfAMatchThatNeverBeganComesBackAtTheNextSearch) {
    for (const bool begun : {false, true}) {
        const QString room = meet("1/0");
        if (begun) say(ann, "OnOpponenStartToPlay");
        pay(ben, room);
        ben.client.disconnect();
        runFrames();
        ann.client.leaveRoom();
        find(ann, "1/0");
        EXPECT_THAT(record(ben), ElementsAre(coins - 1000, 0, 0, 0)) << "held until then";
        find(ben, "1/0");
        EXPECT_THAT(record(ben), ElementsAre(coins, 0, 0, 0)) << begun;
        ann.client.leaveRoom();
        ben.client.connect({ben.id, ben.token, "1"});
        runFrames();
    }
    pay(ben, find(ben, "1/0")); // a match with the computer, left by a kill
    find(ben, "1/0");
    EXPECT_THAT(record(ben), ElementsAre(coins - 1000, 1, 0, 0));
    EXPECT_EQ(server.user(ben.id)["experience"], 0);
    EXPECT_EQ(server.user(ben.id)["totalGold"], server.user(ann.id)["totalGold"]) << "a stake back is no winning";
}

TEST_F(Matches, ASearchAllowsOneMatchAgainstTheComputerAndATournamentPaysNothing) {
    EXPECT_FALSE(report(ann, ann.id, computer));
    for (const char* terms : {"1/0", "2"}) {
        pay(ann, find(ann, terms));
        EXPECT_TRUE(report(ann, ann.id, computer));
        EXPECT_FALSE(report(ann, ann.id, computer));
    }
    EXPECT_THAT(record(ann), ElementsAre(coins + 1000, 2, 2, 2));
}

} // namespace
} // namespace korvi::test
