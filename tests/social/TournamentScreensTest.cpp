/*
 * Runs the tournament components in a windowless engine against a scripted HTTP server, then
 * checks the widgets, preferences and handler fields they leave behind. The first four tests call
 * offer, which sets the server's answer and fetches the tournament list; two of them then replace
 * server.script to make later requests fail. Replies are handled and time passes while frames run,
 * so the checks follow runFrames or runFor. The last test works on bare row objects.
 */
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "engine/core/Settings.h"
#include "platform/Preferences.h"
#include "screens/UIManager.h"
#include "social/LeaderBoardItemScript.h"
#include "social/LeaderboardUIManager.h"
#include "social/TournamentHandler.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"

namespace korvi::test {
namespace {

constexpr auto pro = TournamentMode::TOURNAMENT_PRO;

/// The tournament components against a server that says what the test wants. The screen controller is there for
/// its widgets alone.
class TournamentScreens : public EngineFixture {
protected:
    TournamentScreens() {
        // The server is a member, so it exists before this body runs. Its address goes into the
        // settings before any component is created, so that none starts out with another.
        settings().overlay({{"server", {{"url", toJson(server.url())}}}});
        scenes().build([this] {
            spawn<WebService>();
            GameObject& unused = scenes().create("Inactive");
            unused.setActive(false);
            auto& core = spawn<KorviPool::Pool::GameManager>();
            core.setEnabled(false);
            core.TournamentCurrentMode = pro;
            core.uiManager = menu = unused.add<UIManager>();
            core.tournamentManager = manager = spawn<TournamentManager>();
            manager->tournamentHandler = handler = manager->object().add<TournamentHandler>();
            manager->object().add<LeaderboardUIManager>();
            handler->tournamentManager = manager;
        });
    }

    void offer(const Json& tournament) {
        // The tournament is captured by value because the script stays with the server after this
        // call has returned.
        server.script = [tournament](const auto&) {
            return ScriptedServer::reply(jsonText({{"status", true}, {"data", {tournament}}}).toUtf8());
        };
        manager->GetTournaments(pro);
        runFrames(3);
    }

    ScriptedServer server;
    Handle<UIManager> menu;
    Handle<TournamentManager> manager;
    Handle<TournamentHandler> handler;
};

TEST_F(TournamentScreens, TheCountdownRunsOutAndTellsOfItOnce) {
    int ends = 0;
    listen(handler->onTournamentStateChanged, [&] { ++ends; });
    // The zone offset puts the end at 00:00:03.5 UTC, 3.5 s after serverTime, and the text drops
    // the half second. Measured against the machine's own clock, these dates would be long over.
    offer({{"_id", "t"},
           {"startTime", "2020-01-01T00:00:00Z"},
           {"serverTime", "2020-01-02T00:00:00Z"},
           {"endTime", "2020-01-02T01:00:03.5+01:00"}});
    EXPECT_EQ(handler->tournamentTimeRemaining, "00d 00h 00m 03s");
    EXPECT_TRUE(menu->mainScreenUI.tournamentButton.enabled());
    runFor(12);
    EXPECT_EQ(handler->tournamentTimeRemaining, "00:00:00");
    EXPECT_FALSE(menu->mainScreenUI.tournamentButton.enabled());
    EXPECT_EQ(ends, 1);
}

TEST_F(TournamentScreens, UnreadableDatesAndMissingPrizesStillGiveAScreen) {
    // One prize is listed, so the third has no entry and shows as 0.
    offer({{"_id", "t"}, {"endTime", "soon"}, {"prizes", {700}}});
    EXPECT_EQ(handler->tournamentTimeRemaining, "00:00:00");
    EXPECT_EQ(menu->tournamentInfoUI.ThirdPrice.text(), "0");
    // Here the prizes come as separate fields, and the pool is their sum: 5 + 3 + 2 = 10.
    offer({{"_id", "t"}, {"firstPrize", 5}, {"secondPrize", 3}, {"thirdPrize", 2}});
    EXPECT_EQ(menu->tournamentInfoUI.TotalPricePool.text(), "TXQ  10");
}

TEST_F(TournamentScreens, AFailedJoinStoresNothingAndKeepsTheEnterButton) {
    offer({{"_id", "t"}});
    for (const QByteArray& refusal :
         {ScriptedServer::reply(R"({"status":false,"message":"That tournament is not running"})", 409),
          ScriptedServer::reply(R"({"status":false})"), ScriptedServer::cutOff(R"({"status":true})")}) {
        // The last reply would mean success if it arrived whole, so a cut connection has to count
        // as a failure too. The capture is by reference: the frames that use this script must run
        // within the iteration.
        server.script = [&](const auto&) { return refusal; };
        handler->EnterTournament();
        runFor(1);
        EXPECT_TRUE(platform::preferences().getString(Constants::ENTERED_TOURNAMENT_PREF).isEmpty())
            << refusal.constData();
        EXPECT_TRUE(ui::Button("tournament.enter").visible());
        EXPECT_EQ(ui::Label("dialog.body").text(), "Something went wrong");
        EXPECT_FALSE(ui::View("loading").visible());
    }
}

TEST_F(TournamentScreens, NoFailedRequestLeavesTheOverlayUp) {
    offer({{"_id", "t"}});
    const QByteArray goodReply = ScriptedServer::reply(R"({"status":true,"data":[{"tournamentId":"t"}]})");
    for (const char* failing : {"usersTournament", "leaderBoard", "checkUserCanPlay"}) {
        server.script = [&](const auto& request) {
            // One of the three requests fails in each round while the others succeed, so the flow
            // breaks at a different request each time.
            return request.path.contains(failing) ? ScriptedServer::reply("", 500) : goodReply;
        };
        handler->GoToTournamentScreen(static_cast<int>(pro));
        runFor(1);
        EXPECT_FALSE(ui::View("loading").visible()) << failing;
    }
    handler->CurrentTournamentId.clear();
    server.script = [](const auto&) { return ScriptedServer::reply("", 500); };
    handler->EnterTournament();
    manager->GetAvailableTournaments(pro);
    menu->start(menu->LoadLeaderboardCoroutine());
    runFor(1);
    EXPECT_FALSE(ui::View("loading").visible());
}

TEST_F(TournamentScreens, OnlyThePlayersOwnEntryAtTheEndShowsItsRankAndALatePictureKeepsToItsUser) {
    Player::PlayerData().playerServerId = "me";
    const LeaderBoardUsers mine{.UserID = "me", .rank = 5001};
    const LeaderBoardUsers rival{.UserID = "rival", .rank = 7};
    const struct {
        LeaderBoardUsers entry;
        int index;
        int rank;
    } cases[] = {{mine, 9, 5001}, {mine, 3, 4}, {rival, 9, 10}, {LeaderBoardUsers{.UserID = "me"}, 9, 10}};
    // Indices count from 0 and 9 is the last. The player's own entry there shows its rank, 5001,
    // but at index 3 it shows 3 + 1 = 4. A rival at 9 shows 10 despite rank 7, as does an own
    // entry without a rank.
    for (const auto& [entry, index, rank] : cases) {
        LeaderBoardItemScript row;
        row.SetPlayerValues(entry, index, 9);
        EXPECT_EQ(row.values.value("MyRank").toInt(), rank) << entry.UserID.toStdString() << " at " << index;
    }

    LeaderBoardItemScript row;
    row.SetValues(rival, 0, false);
    const Texture late(QImage(4, 4, QImage::Format_RGBA8888));
    // The row shows the rival by now, so a picture that arrives for another user is ignored; the
    // same texture is taken once the id matches.
    row.SetMyImage(late, "me");
    EXPECT_NE(row.values.value("PlayerProfilePic").value<Texture>(), late);
    row.SetMyImage(late, "rival");
    EXPECT_EQ(row.values.value("PlayerProfilePic").value<Texture>(), late);
}

} // namespace
} // namespace korvi::test
