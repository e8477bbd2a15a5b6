#include "platform/Http.h"
#include "engine/core/Settings.h"
#include "support/EngineFixture.h"
#include "support/SilentListener.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace korvi::test {
namespace {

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

} // namespace
} // namespace korvi::test
