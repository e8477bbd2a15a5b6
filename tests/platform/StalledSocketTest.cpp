/*
 * Points the push, chat and room sockets at a listener that accepts and stays silent, with
 * timeouts cut to 0.2, and checks that they stop waiting. For push and chat the proof is a second
 * connection at the listener; the room service must report a failure and end disconnected.
 */
#include "engine/core/Settings.h"
#include "platform/PushClient.h"
#include "platform/RoomClient.h"
#include "platform/SocketIOClient.h"
#include "support/EngineFixture.h"
#include "support/SilentListener.h"

namespace korvi::test {
namespace {

/// Each of the game's sockets meets a host that takes the connection and never answers.
class StalledSocket : public EngineFixture {
protected:
    // The members are built before this body runs, so the listener already has an address. The
    // settings are in place before a test opens its socket.
    StalledSocket() {
        settings().overlay(SilentListener::shortTimeouts(0.2));
        settings().overlay({{"server", {{"url", toJson(stalled.url())}}}, {"online", {{"roomService", "{0}/rooms"}}}});
    }

    /// Gave up the first opening and tried again, as after a lost connection.
    bool triedAgain() {
        return runUntil([&] { return stalled.connections() >= 2; }, 10);
    }

    SilentListener stalled;
};

TEST_F(StalledSocket, ThePushSocketGivesUpAndTriesAgain) {
    platform::pushClient().enableRegistration();
    EXPECT_TRUE(triedAgain());
}

TEST_F(StalledSocket, TheChatSocketGivesUpAndTriesAgain) {
    auto& chat = spawn<platform::SocketIOClient>();
    chat.url = "{0}/socket.io/?EIO=4&transport=websocket&token={1}";
    chat.reconnectDelay = 0.5;
    chat.CustomConnect("token");
    EXPECT_TRUE(triedAgain());
    EXPECT_FALSE(chat.IsConnected());
}

TEST_F(StalledSocket, TheRoomServiceFailsToConnect) {
    auto& rooms = platform::roomService();
    QStringList causes;
    listen(rooms.onFailedToConnect, [&](const QString& cause) { causes << cause; });
    rooms.connect({.userId = "1", .sessionToken = "token", .gameVersion = "0.01"});
    EXPECT_TRUE(runUntil([&] { return !causes.isEmpty(); }, 10));
    // Comparing the whole list also shows that the failure was reported once and not once per
    // attempt.
    EXPECT_EQ(causes, QStringList{"The service does not answer"});
    EXPECT_EQ(rooms.state(), platform::ClientState::Disconnected);
}

} // namespace
} // namespace korvi::test
