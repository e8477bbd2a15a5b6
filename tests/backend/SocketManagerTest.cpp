/*
 * Plays the support chat against a local server over a real socket and checks when a text leaves,
 * whose answers arrive and which payloads get through. The fixture puts the socket client and the
 * chat manager on one object and collects incoming messages in `heard`. A test signs in, waits in
 * real time for the socket, and reads the server's side through `transcript`. The session token
 * and the administrator flag are static, so both sign-ins of a test write to the same ones.
 */
#include "backend/SocketManager.h"

#include "backend/MessageHandler.h"
#include "backend/WebService.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <QCoreApplication>

namespace korvi::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The support chat's session against the real server, signed in as the app core does it.
class ChatSession : public EngineFixture {
protected:
    ChatSession() {
        server.useInEngine();
        spawn<WebService>();
        GameObject& object = scenes().create("SocketIO");
        object.add<platform::SocketIOClient>().url = "{0}/socket.io/?EIO=4&transport=websocket&token={1}";
        chat = &object.add<SocketManager>();
        listen(chat->onMessageReceived, [this](const SocketRecievedMessage& message) { heard << message.value; });
        // The flag is static and outlasts a test, so a value left by an earlier one would let a
        // text leave at once.
        MessageHandler::isAdminDetailsReady = false;
    }

    void signIn(const LocalServer::Account& account) {
        WebService::usetoken = true;
        WebService::sessionToken = account.token;
        chat->LoginPlayer(account.id, account.token);
        chat->object().get<platform::SocketIOClient>()->CustomConnect(account.token);
        runFrames(2);
    }
    /// The server writes to the socket in real time, so this waits for it between frames.
    void waitFor(const std::function<bool()>& condition) {
        for (runFrames(); !condition(); runFrames()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::string transcript(const QString& who) { return server.operate({"chat", who}).toStdString(); }

    LocalServer server;
    const LocalServer::Account ann = server.signIn("Ann");
    const LocalServer::Account bob = server.signIn("Bob");
    SocketManager* chat = nullptr;
    QStringList heard;
};

TEST_F(ChatSession, ATextWaitsForTheAdministratorAndANewSignInTakesTheSocketOver) {
    signIn(ann);
    chat->SendSocketMessage("written early");
    waitFor([&] { return chat->IsSocketOpen(); });
    // These frames give a text sent too early the time to show up, so the check below does not
    // pass merely by looking too soon.
    runFrames(10);
    EXPECT_THAT(transcript("Ann"), Not(HasSubstr("written early")));

    spawn<MessageHandler>().GetChatPage(1); // its reply names the administrator
    ASSERT_TRUE(runUntil([] { return MessageHandler::isAdminDetailsReady; }));
    runFrames(2);
    EXPECT_THAT(transcript("Ann"), HasSubstr("player\twritten early"));

    signIn(bob);
    waitFor([&] { return chat->IsSocketOpen(); });
    runFrames(2); // announced
    server.operate({"answer", "Ann", "for Ann"});
    server.operate({"answer", "Bob", "for Bob"});
    waitFor([&] { return heard.contains("for Bob"); });
    // Ann's answer went out first; the extra frames would still catch it if it came late.
    runFrames(5);
    EXPECT_EQ(heard, QStringList{"for Bob"});
}

TEST_F(ChatSession, AnUnreadCountOrMessageThatCannotBeReadIsDropped) {
    std::vector<int> counts;
    listen(chat->onReceivedUnreadCount, [&](int count) { counts.push_back(count); });
    platform::SocketIOClient& socket = *chat->object().get<platform::SocketIOClient>();
    // A count must be an object whose value is a string holding a number that is not negative: "5"
    // gives 5, while the number 7, "five", "-1", "" and the two payloads that are no object are
    // dropped.
    for (const Json& payload : {Json{{"value", "5"}}, Json{{"value", "five"}}, Json{{"value", "-1"}},
                                Json{{"value", 7}}, Json{{"value", ""}}, Json::array({"5"}), Json("5")})
        socket.On("getUnmarkedMessage").raise(payload);
    for (const Json& payload : {Json{{"value", "hi"}}, Json{{"value", 5}}, Json{{"_id", "1"}}, Json("hi")})
        socket.On("receiveMessage").raise(payload);
    EXPECT_EQ(counts, std::vector{5});
    EXPECT_EQ(heard, QStringList{"hi"});
}

} // namespace
} // namespace korvi::test
