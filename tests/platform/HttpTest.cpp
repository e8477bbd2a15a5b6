#include "platform/Http.h"
#include "engine/core/Settings.h"
#include "support/EngineFixture.h"
#include "support/SilentListener.h"

#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace korvi::test {
namespace {

using testing::HasSubstr;

/// Runs Qt's events alone, for up to 3 real seconds: a frame of the engine would wait for the request under way.
bool eventsUntil(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (condition()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

/// Sends its reply's head at once and the body a byte at a time, as a slow or a trickling link does.
class DrippingServer {
public:
    DrippingServer(int bytes, int millisecondsPerByte) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, bytes, millisecondsPerByte] {
            peer_ = server_.nextPendingConnection();
            peer_->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes) + "\r\n\r\n");
            drip_.start(millisecondsPerByte);
        });
        drip_.callOnTimeout([this, bytes] {
            if (peer_) peer_->write("x");
            if (!peer_ || ++sent_ == bytes) drip_.stop();
        });
    }

    QString url(const QString& path) const {
        return "http://127.0.0.1:" + QString::number(server_.serverPort()) + path;
    }

private:
    QTcpServer server_;
    QPointer<QTcpSocket> peer_;
    QTimer drip_;
    int sent_ = 0;
};

class HttpTransfer : public EngineFixture {
protected:
    HttpTransfer() {
        settings().overlay(SilentListener::shortTimeouts(1));
        settings().overlay({{"server", {{"requestTotalTime", 0.5}, {"downloadLeastRate", 4}}}});
    }
};

TEST_F(HttpTransfer, ADownloadThatKeepsItsLeastRateIsNotCutHoweverLongItTakes) {
    constexpr int bytes = 15; // at ten a second: longer than an API request may take
    const DrippingServer server(bytes, 100);
    const platform::HttpCall call({.url = server.url("/package.glb"), .transfer = platform::Transfer::download});
    ASSERT_TRUE(runUntil([&] { return call.done(); }));
    EXPECT_TRUE(call.ok()) << qPrintable(call.error());
    EXPECT_EQ(call.body(), QByteArray(bytes, 'x'));
}

TEST_F(HttpTransfer, AReplyThatTricklesFailsAsALostConnection) {
    struct Case {
        platform::Transfer transfer;
        int millisecondsPerByte;
        const char* why;
    };
    for (const auto& [transfer, millisecondsPerByte, why] : {
             Case{platform::Transfer::api, 100, "No whole answer within 0.5 s"},
             Case{platform::Transfer::download, 400, "Slower than 4 bytes a second"},
         }) {
        const DrippingServer server(30, millisecondsPerByte); // each byte well within the time-out of a second
        const platform::HttpCall call({.url = server.url("/v1/user/verifySession"), .transfer = transfer});
        ASSERT_TRUE(eventsUntil([&] { return call.done(); })) << why;
        EXPECT_TRUE(call.isTransportError()) << why;
        EXPECT_EQ(call.error(), why);
    }
}

TEST_F(HttpTransfer, AWaitBoundsTheRequestsBegunInItAndGivingItUpEndsThemAtOnce) {
    SilentListener stalled;
    settings().overlay({{"server", {{"requestTotalTime", 1.5}}}}); // a bound that the first request is sure to join
    platform::RequestWait wait;
    wait.open();
    settings().overlay({{"server", {{"requestTimeout", 20}, {"requestTotalTime", 20}}}}); // for each request alone
    auto chained =
        std::make_unique<platform::HttpCall>(platform::HttpRequest{.url = stalled.url("/v1/game/find_match")});
    ASSERT_TRUE(eventsUntil([&] { return chained->done(); }));
    EXPECT_THAT(chained->error().toStdString(), HasSubstr("No whole answer"));
    chained.reset();

    const platform::HttpCall afterTheBound({.url = stalled.url("/v1/chat/getChats/1")});
    EXPECT_FALSE(wait.giveUp()) << "a request begun after the wait's bound is not a part of it";
    const platform::HttpCall retried({.url = stalled.url("/v1/user/verifySession")}); // the bound began afresh
    const platform::HttpCall package({.url = stalled.url("/cue.glb"), .transfer = platform::Transfer::download});
    EXPECT_TRUE(wait.giveUp());
    ASSERT_TRUE(eventsUntil([&] { return retried.done(); }));
    EXPECT_TRUE(retried.isTransportError());
    EXPECT_EQ(retried.error(), "Given up");
    EXPECT_FALSE(afterTheBound.done());
    EXPECT_FALSE(package.done()) << "a download that loads meanwhile is not the player's wait";
}

// Such as the push topics, fetched as the sign-in ends: the overlay goes down with it, and the fetch is no longer
// what the player waits on.
TEST_F(HttpTransfer, ARequestStillUnderWayWhenItsWaitClosesHasItsOwnBoundAgain) {
    SilentListener stalled;
    settings().overlay({{"server", {{"requestTotalTime", 0.3}}}});
    platform::RequestWait wait;
    wait.open();
    settings().overlay({{"server", {{"requestTimeout", 20}, {"requestTotalTime", 20}}}});
    const platform::HttpCall topics({.url = stalled.url("/v1/user/subscriptions")});
    wait.close();
    EXPECT_FALSE(eventsUntil([&] { return topics.done(); })) << qPrintable(topics.error());
}

TEST_F(HttpTransfer, ARequestDroppedMidwayClosesItsConnection) {
    SilentListener stalled;
    auto call = std::make_unique<platform::HttpCall>(platform::HttpRequest{.url = stalled.url("/chat/messages")});
    ASSERT_TRUE(eventsUntil([&] { return stalled.received() > 0; })); // the request is out and waits for its answer
    call.reset();                                                     // as a scene change or a stopped page does
    EXPECT_TRUE(eventsUntil([&] { return stalled.openConnections() == 0; }));
}

} // namespace
} // namespace korvi::test
