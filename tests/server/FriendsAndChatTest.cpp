#include "support/Device.h"
#include "support/Python.h"

namespace korvi::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class FriendsAndChat : public testing::Test {
protected:
    Json post(const LocalServer::Account& sender, const QString& action, const Json& body) {
        return server.request("POST", "/v1/friend/" + action, body, sender.token).body;
    }
    Json get(const LocalServer::Account& sender, const QString& path) {
        return server.request("GET", "/v1/" + path, {}, sender.token).body;
    }

    LocalServer server;
    const LocalServer::Account ann = server.signIn("Ann");
    const LocalServer::Account bob = server.signIn("Bob");
};

TEST_F(FriendsAndChat, OnlyTheChallengedPlayerCanAcceptAndOnlyOnce) {
    const Json challenge{{"friendId", toJson(bob.id)}, {"themeIndex", 2}};
    const Json answer{{"challengerId", toJson(ann.id)}, {"cloudRegion", 0}};
    EXPECT_EQ(post(ann, "challenge", challenge)["status"], false); // not yet a friend
    post(ann, "add", challenge);
    EXPECT_EQ(post(ann, "challenge", {{"friendId", toJson(bob.id)}, {"themeIndex", 5}})["statusCode"], 400);
    EXPECT_EQ(post(ann, "challenge", challenge)["status"], true);
    EXPECT_EQ(get(ann, "friend/list")["data"][0]["isChallenged"], true);

    const auto eve = server.signIn("Eve");
    EXPECT_EQ(post(eve, "accept", answer)["status"], false);
    post(eve, "decline", answer);
    EXPECT_EQ(post(ann, "accept", answer)["status"], false);
    EXPECT_EQ(post(bob, "accept", answer)["data"]["themeIndex"], 2);
    EXPECT_EQ(post(bob, "accept", answer)["status"], false);
    EXPECT_EQ(get(bob, "friend/challenges")["data"], Json::array());
}

TEST_F(FriendsAndChat, SearchTakesItsTextLiterallyAndSkipsTheSearcherAndTheBanned) {
    EXPECT_EQ(post(ann, "search", {{"search", "bO"}})["data"][0]["name"], "Bob");
    for (const char* text : {"%", "_", "' OR 1 --", "Ann"})
        EXPECT_EQ(post(ann, "search", {{"search", text}})["status"], false) << text;
    server.operate({"ban", "Bob"});
    EXPECT_EQ(post(ann, "search", {{"search", "Bob"}})["status"], false);
}

constexpr const char* foreignClient = R"(
import json, socketio, sys
url, token, victim = sys.argv[1:]
try:
    socketio.Client(reconnection=False).connect(url + '?token=forged', transports=['websocket'])
    print('"admitted"')
except socketio.exceptions.ConnectionError:
    print('"refused"')

client = socketio.Client()
client.on('getUnmarkedMessage', lambda count: print(json.dumps(count['value'])))
client.on('receiveMessage', lambda message: client.emit('sendMessage', {'value': 'heard: ' + message['value']},
                                                        callback=lambda: print('"stored"')))
client.connect(url + '?token=' + token, transports=['websocket'])
for nonsense in ('2', '2{', '2[]', '2[7]', '2["sendMessage",5]', '9'):
    client.eio.send(nonsense)
client.emit('makeOnline', {'userId': victim, 'token': token})
client.wait()
)";

TEST_F(FriendsAndChat, AForeignSocketIOClientChatsButNeverAsAnotherPlayer) {
    Python client(foreignClient, {server.url(), ann.token, bob.id});
    EXPECT_EQ(client.nextLine(), "refused");
    EXPECT_EQ(client.nextLine(), "1"); // the welcome
    server.operate({"answer", "Bob", "private"});
    server.operate({"answer", "Ann", "héllo 🎱"});
    const std::vector lines{client.nextLine(), client.nextLine()};
    EXPECT_THAT(lines, testing::UnorderedElementsAre("2", "stored"));

    EXPECT_THAT(server.operate({"chat"}).toStdString(), HasSubstr("Ann\theard: héllo 🎱"));
    EXPECT_THAT(get(ann, "chat/getChats/1").dump(), Not(HasSubstr("private")));
    EXPECT_THAT(server.operate({"chat", "Bob"}).toStdString(), Not(HasSubstr("heard")));
}

} // namespace
} // namespace korvi::test
