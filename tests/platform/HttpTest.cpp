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

class HttpTransfer : public EngineFixture {
protected:
    HttpTransfer() { settings().overlay(SilentListener::shortTimeouts(1)); }
};

TEST_F(HttpTransfer, AReplyThatKeepsMovingIsNotCutHoweverLongItTakes) {
    constexpr int bytes = 15;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QPointer<QTcpSocket> peer;
    int sent = 0;
    QTimer drip; // a byte every tenth of the time-out, as a slow link delivers a file
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        peer->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes) + "\r\n\r\n");
        drip.start(100);
    });
    drip.callOnTimeout([&] {
        if (peer) peer->write("x");
        if (!peer || ++sent == bytes) drip.stop();
    });

    const platform::HttpCall call({.url = "http://127.0.0.1:" + QString::number(server.serverPort()) + "/package.glb",
                                   .transfer = platform::Transfer::download});
    ASSERT_TRUE(runUntil([&] { return call.done(); }));
    EXPECT_TRUE(call.ok()) << qPrintable(call.error());
    EXPECT_EQ(call.body(), QByteArray(bytes, 'x'));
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
