/*
 * Checks how the friend and chat clients handle replies that overlap, arrive late or make no
 * sense. The first test uses a real `LocalServer`, the second a `ScriptedServer` that gives one
 * chosen broken reply to every request. Replies are handled while `runFrames` runs, so calls made
 * without it in between are in flight together.
 */
#include "social/FriendSystem.h"

#include "backend/MessageHandler.h"
#include "backend/WebService.h"
#include "engine/core/Settings.h"
#include "hub/PunCallbacks.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/ScriptedServer.h"

namespace korvi::test {
namespace {

using FriendsClient = EngineFixture;

TEST_F(FriendsClient, RequestsInFlightKeepTheirOwnIdsAndEndWithThePlayer) {
    LocalServer server;
    server.useInEngine();
    spawn<WebService>();
    WebService::usetoken = true;
    WebService::sessionToken = server.signIn("Ann").token;
    const QString bob = server.signIn("Bob").id;
    const QString eve = server.signIn("Eve").id;
    auto& friends = spawn<FriendSystem>();
    friends.addFriendUrl = "v1/friend/add";
    friends.removeFriendUrl = "v1/friend/remove";

    friends.AddFriend(bob);
    runFrames(2);
    // Both requests are under way at once. Each reply must act on the id of its own request, so
    // that Eve is added and Bob removed.
    friends.AddFriend(eve);
    friends.RemoveFriend(bob);
    runFrames(2);
    EXPECT_EQ(friends.Friends, QStringList{eve});

    // The player is forgotten before the reply comes; a late success must not put Bob into the
    // emptied list.
    friends.AddFriend(bob);
    friends.ForgetPlayer();
    runFrames(2);
    EXPECT_TRUE(friends.Friends.isEmpty());
}

TEST_F(FriendsClient, ABrokenReplyIsReportedAsAFailure) {
    ScriptedServer server;
    settings().overlay({{"server", {{"url", toJson(server.url())}}}});
    spawn<WebService>();
    PunCallbacks::isConnectedToMaster = PunCallbacks::isConnectedToService = true;
    auto& friends = spawn<FriendSystem>();
    auto& chat = spawn<MessageHandler>();
    std::vector<bool> results;
    // Takes whatever follows the success flag, so that one listener fits all four events.
    const auto note = [&](bool success, const auto&...) { results.push_back(success); };
    listen(friends.onGetFriendsList, note);
    listen(friends.onGetChallengesList, note);
    listen(friends.onAcceptChallenge, note);
    listen(chat.onPageChatsReceived, note);

    using Server = ScriptedServer;
    // In turn: an empty body, no JSON, an array instead of an object, no data, data of the wrong
    // type, and a good body cut off on its way.
    for (const QByteArray& reply :
         {Server::reply(""), Server::reply("<html>"), Server::reply("[]"), Server::reply(R"({"status":true})"),
          Server::reply(R"({"status":true,"data":7})"), Server::cutOff(R"({"status":true,"data":[]})")}) {
        server.script = [&](const auto&) { return reply; };
        results.clear();
        friends.GetFriendList();
        friends.GetChallengeList();
        friends.AcceptChallenge("someone");
        chat.GetChatPage(1);
        runFrames(3);
        // Four calls must give exactly four failures. A call that never reports, reports twice or
        // claims success makes the lists differ.
        EXPECT_EQ(results, std::vector(4, false)) << reply.data();
    }
}

} // namespace
} // namespace korvi::test
