#include "platform/RoomClient.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <QDeadlineTimer>

namespace korvi::test {
namespace {

using platform::ClientState;
using testing::ElementsAre;

constexpr const char* computer = "5ed9e8327432774907beea70";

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
            server.operate({"coins", player->id, "0"});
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
    void sitDown() {
        for (Player* player : {&ann, &ben}) say(*player, "OnOpponenInGameScene");
    }
    void report(const Player& reporter, const QString& winner, const QString& loser) {
        const Json body{{"themeIndex", 4}, {"mode", 1}, {"playerWon", toJson(winner)}, {"playerLose", toJson(loser)}};
        EXPECT_EQ(server.request("PUT", "/v1/game/endgame", body, reporter.token).status, 200);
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

TEST_F(Matches, EachMatchPaysOnceOnItsRoomsTermsAndOnlyOnAPlayersWord) {
    join(ann, find(ann, "1/1"));
    join(ben, find(ben, "1/1"));
    report(ann, ann.id, ben.id); // not yet begun
    say(ben, "OnOpponenStartToPlay");
    sitDown();
    report(cat, ann.id, ben.id);
    report(cat, cat.id, ben.id);
    report(ben, "", "");
    report(ann, ann.id, computer);
    EXPECT_THAT(record(ann), ElementsAre(0, 0, 0, 0));

    report(ann, ann.id, ben.id);
    say(ann, "OnRequestRematch");
    say(ann, "OnRequestRematch");
    report(ann, ann.id, ben.id);
    report(ben, ben.id, ann.id);
    EXPECT_THAT(record(ann), ElementsAre(4000, 1, 1, 1));
    EXPECT_THAT(record(ben), ElementsAre(0, 1, 0, 0));

    say(ben, "OnRequestRematch");
    sitDown();
    server.stop(); // a match outlives the server
    server.start();
    report(ann, ben.id, ann.id);
    EXPECT_THAT(record(ann), ElementsAre(4000, 2, 1, 0));
    EXPECT_THAT(record(ben), ElementsAre(4000, 2, 1, 1));
    EXPECT_GT(server.user(ben.id)["experience"], 0);
}

// Unless both reached the table there was no match: whoever reports, each gets the own stake back once. One who has
// not sat down may not have paid yet, so that stake waits for its own report.
TEST_F(Matches, EachStakeComesBackOnceUnlessBothReachedTheTable) {
    for (Player* seated : {&ann, &ben}) {
        const QString room = "room" + seated->id;
        join(ann, room);
        join(ben, room);
        say(ben, "OnOpponenStartToPlay");
        say(*seated, "OnOpponenInGameScene");
        report(ann, ann.id, ben.id); // Ann found nobody at the table, or Ben had left before she sat down
        report(ann, ann.id, ben.id);
        report(ben, ann.id, ben.id); // Ben's own word that he left
        ben.client.leaveRoom();
        ann.client.leaveRoom();
        runFrames();
    }
    EXPECT_THAT(record(ann), ElementsAre(4000, 0, 0, 0));
    EXPECT_THAT(record(ben), ElementsAre(4000, 0, 0, 0));
}

TEST_F(Matches, ASearchAllowsOneMatchAgainstTheComputerAndATournamentPaysNothing) {
    report(ann, ann.id, computer);
    for (const char* terms : {"1/0", "2"}) {
        find(ann, terms);
        report(ann, ann.id, computer);
        report(ann, ann.id, computer);
    }
    EXPECT_THAT(record(ann), ElementsAre(2000, 2, 2, 2));
}

} // namespace
} // namespace korvi::test
