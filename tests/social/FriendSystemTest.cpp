#include "social/FriendSystem.h"

#include "backend/WebService.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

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
    friends.AddFriend(eve);
    friends.RemoveFriend(bob);
    runFrames(2);
    EXPECT_EQ(friends.Friends, QStringList{eve});

    friends.AddFriend(bob);
    friends.ForgetPlayer();
    runFrames(2);
    EXPECT_TRUE(friends.Friends.isEmpty());
}

} // namespace
} // namespace korvi::test
