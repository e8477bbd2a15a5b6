#include "support/Device.h"

namespace korvi::test {
namespace {

using testing::EndsWith;

class SupportChat : public testing::Test {
protected:
    SupportChat() { ann.waitForScreen("home"); }

    void answer(const QString& text) { server.operate({"answer", "Ann", text}); }
    void write(const QString& text) {
        ann.type("chat.input", text);
        ann.tap("chat.send");
    }
    QStringList conversation() { return jsonField<QStringList>(ann.look(), "chat"); }
    void waitForBadge(const char* text) {
        ann.waitUntil(text, [&](const Json& seen) { return seen.contains("chatBadge") && seen["chatBadge"] == text; });
    }
    /// Drags the list toward its oldest message until more is offered. False when that never happens.
    bool scrollToSeeMore() {
        for (int drag = 0; drag < 10 && !ann.offers("chat.seeMore"); ++drag) {
            for (int y = 180; y <= 600; y += 60) {
                ann.ask({{"do", "pointer"}, {"x", 900}, {"y", y}, {"down", y < 600}});
                ann.run(0.02);
            }
            ann.run(0.25);
        }
        return ann.offers("chat.seeMore");
    }

    LocalServer server;
    // Probes are rare, so that a short outage goes unnoticed. A hung server holds the game's clock while each of its
    // connections waits for an answer, so a text is given up on soon after.
    Device ann{server.options(),
               {{"account", {{"gamesServiceName", "Ann"}}},
                {"server", {{"probeInterval", 25}}},
                {"social", {{"chatSocket", {{"sendTimeout", 2}}}}}}};
};

TEST_F(SupportChat, RunsBothWaysAndCountsWhatIsUnread) {
    answer("Second");
    answer("Third");
    waitForBadge("3"); // with the welcome
    ann.tap("home.chat");
    write("Hello <b>there</b> 🎱");
    EXPECT_THAT(server.operate({"chat"}).toStdString(), EndsWith("Hello <b>there</b> 🎱"));

    ann.type("chat.input", "half a thought");
    answer("Live");
    ann.waitForText("Live");
    EXPECT_TRUE(ann.shows("half a thought"));
    ann.back();
    ann.waitForScreen("home");
    answer("Later");
    waitForBadge("1");
    ann.tap("home.chat");
    ann.waitForText("New messages");
    waitForBadge("");
}

TEST_F(SupportChat, ReachesTheTableAndGoesOnAfterAMatchAndAfterAnOutage) {
    ann.tap("home.twoPlayers");
    ann.waitForControl("hud.leave");
    answer("Nice break");
    ann.waitForText("Nice break");

    server.kill();
    ann.waitForText("You are not connected to the internet.");
    ann.tap("dialog.ok");
    EXPECT_TRUE(ann.shows("You are not connected to the internet."));
    server.start();
    ann.tap("dialog.cancel");
    ann.tap("home.chat");
    answer("Once");
    ann.waitForText("Once");
    EXPECT_EQ(conversation().count("Once"), 1);
}

TEST_F(SupportChat, ThreePagesLineUpDespiteNewMessagesAndAFailedRequest) {
    QStringList written;
    ann.quit();
    for (int number = 1; number <= 44; ++number) answer(written.emplace_back(QString::number(number)));
    ann.launch();
    waitForBadge("45");
    ann.tap("home.chat");
    EXPECT_FALSE(ann.offers("chat.seeMore"));
    write(written.emplace_back("Mine"));

    ASSERT_TRUE(scrollToSeeMore());
    server.kill();
    ann.tap("chat.seeMore");
    ann.waitForScreen("chat");
    server.start();
    for (int page = 2; page <= 3; ++page) {
        ASSERT_TRUE(scrollToSeeMore());
        ann.tap("chat.seeMore");
        ann.waitForScreen("chat");
    }
    EXPECT_FALSE(scrollToSeeMore());
    EXPECT_EQ(conversation().mid(1), written);
}

TEST_F(SupportChat, AMessageThatTheServerDoesNotTakeIsMarkedAndSentAgain) {
    waitForBadge("1"); // the welcome
    ann.tap("home.chat");
    server.freeze();
    write("Anyone there?");
    ann.waitForControl("chat.messages.0.resend", 15);
    EXPECT_TRUE(ann.shows("Not sent. Tap to try again."));
    server.kill(); // what the hung server held is lost with it
    server.start();
    ann.tap("chat.messages.0.resend");
    ann.waitUntil("the message taken", [](const Json& seen) { return seen["chatUndelivered"].empty(); });
    EXPECT_FALSE(ann.shows("Not sent. Tap to try again."));
    const QString transcript = server.operate({"chat", "Ann"});
    EXPECT_THAT(transcript.toStdString(), EndsWith("Anyone there?"));
    EXPECT_EQ(transcript.count("Anyone there?"), 1);
    EXPECT_EQ(conversation().count("Anyone there?"), 1);
}

// A text written while the server is down waits for the connection; tapped to be sent again, it still reaches the
// server once.
TEST_F(SupportChat, AMessageSentAgainDuringAnOutageArrivesOnce) {
    waitForBadge("1"); // the welcome
    ann.tap("home.chat");
    server.kill();
    write("Down?");
    ann.waitForControl("chat.messages.0.resend", 15);
    ann.tap("chat.messages.0.resend");
    server.start();
    ann.waitUntil("the message taken", [](const Json& seen) { return seen["chatUndelivered"].empty(); });
    ann.run(2);
    EXPECT_EQ(server.operate({"chat", "Ann"}).count("Down?"), 1);
    EXPECT_EQ(conversation().count("Down?"), 1);
}

} // namespace
} // namespace korvi::test
