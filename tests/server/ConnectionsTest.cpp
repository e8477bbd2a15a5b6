#include "server/RawHttp.h"
#include "support/LocalServer.h"

#include <QWebSocket>
#include <gmock/gmock.h>

#include <sys/socket.h>

namespace korvi::test {
namespace {

const QByteArray ping = "GET /v1/ping HTTP/1.1\r\nHost: korvi\r\n\r\n";

TEST(Connections, MalformedFramingIsRefusedAndTheConnectionClosed) {
    const LocalServer server;
    const QByteArray login = "POST /v1/user/login HTTP/1.1\r\n";
    const std::pair<QByteArray, int> cases[]{
        {login + "Content-Length: 2\r\nContent-Length: 90\r\n\r\n{}", 400},
        {"GET /v1/ping HTTP/1.1\nHost: korvi\n\n", 400},
        {"GET /v1/ping HTTP/1.1\r\nHost: korvi\n\r\n", 400},
        {"GET /v1/ping HTTP/1.1\r\nHost: korvi\rX: y\r\n\r\n", 400},
        {login + "Content-Length : 90\r\n\r\n{}", 400},
        {login + "Content-Length: +2\r\n\r\n{}", 400},
        {login + "(X): y\r\n\r\n", 400},
        {login + QByteArray("X\0: y\r\n\r\n", 10), 400},
        {login + QByteArray("X: a\0b\r\n\r\n", 11), 400},
        {"GET /v1/ping HTTP/1.9\r\n\r\n", 505},
        {"GET /v1/ping HTTP/2.0\r\n\r\n", 505},
        // An upload's limit is the upload route's alone.
        {login + "Content-Type: multipart/form-data; boundary=cut\r\nContent-Length: 1000000\r\n\r\n", 413},
    };
    for (const auto& [request, status] : cases) {
        RawHttp client(server.url());
        client.send(request);
        EXPECT_EQ(client.reply().status, status) << request.data();
        EXPECT_TRUE(client.waitForClose()) << request.data();
    }

    RawHttp client(server.url()); // requests in a row, one of them with its length given twice alike
    client.send("GET /v1/ping HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 0\r\n\r\n" + ping);
    EXPECT_EQ(client.reply().status, 200);
    EXPECT_EQ(client.reply().status, 200);
}

TEST(Connections, EveryRouteOfTheApiButTheUploadTakesOnlyAJsonObject) {
    const LocalServer server;
    const QString token = server.signIn("Ann").token;
    for (const QByteArray& body : {QByteArray("not json"), QByteArray("[1]"), QByteArray("{\"a\":")})
        for (const char* path : {"/v1/game/endgame", "/v1/user"})
            EXPECT_EQ(server.send("PUT", path, "application/json", body, token).status, 400) << path << body.data();
    EXPECT_EQ(server.send("PUT", "/v1/game/endgame", "application/json", "{}", token).status, 200);
}

TEST(Connections, AConnectionThatIsSlowOrIdleIsClosedButAWebSocketIsNot) {
    const ServerWithOptions server({"--request-timeout", "1"});
    RawHttp between(server.url());
    between.send(ping);
    ASSERT_EQ(between.reply().status, 200);
    QWebSocket push;
    push.open(QUrl("ws" + server.url().mid(4) + "/push?token=0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(waitUntil([&] { return push.state() == QAbstractSocket::ConnectedState; }));

    RawHttp silent(server.url());
    RawHttp trickling(server.url());
    const QByteArray head = "GET /v1/ping HTTP/1.1\r\nX-Slow: " + QByteArray(300, 'x');
    for (qsizetype sent = 0; sent < head.size() && !trickling.waitForClose(100); ++sent)
        trickling.send(head.mid(sent, 1));
    EXPECT_TRUE(trickling.waitForClose());
    EXPECT_EQ(trickling.reply().status, 408);
    // One that waits for its first or next request is closed with no reply, which its client could take for the
    // reply to a request that it sends just then.
    EXPECT_TRUE(silent.waitForClose());
    EXPECT_EQ(silent.reply().status, 0);
    EXPECT_TRUE(between.waitForClose());
    EXPECT_EQ(between.reply().status, 0);
    EXPECT_FALSE(waitUntil([&] { return push.state() != QAbstractSocket::ConnectedState; }, 200));
}

TEST(Connections, OneClientHoldsALimitedNumberOfConnections) {
    constexpr int mostPerClient = 64;                               // the server's limit
    const ServerWithOptions server({"--request-timeout", "86400"}); // so that a request under way is never too quiet
    std::vector<std::unique_ptr<RawHttp>> held;
    for (int count = 0; count < mostPerClient; ++count) {
        held.push_back(std::make_unique<RawHttp>(server.url(), QHostAddress(count % 2 ? "127.0.0.1" : "127.0.0.2")));
        held.back()->send("GET /v1/ping HTTP/1.1\r\n"); // and then no more for a while
    }
    RawHttp extra(server.url(), QHostAddress("127.0.0.3")); // all loopback addresses are one machine
    EXPECT_TRUE(extra.waitForClose());
    held.back()->send("\r\n");
    EXPECT_EQ(held.back()->reply().status, 200);

    // Now that one waits for its next request, a new connection takes its place.
    RawHttp next(server.url());
    next.send(ping);
    EXPECT_EQ(next.reply().status, 200);
    EXPECT_TRUE(held.back()->waitForClose());
    held.front()->send("\r\n");
    EXPECT_EQ(held.front()->reply().status, 200);
}

bool hasCome(RawHttp& client, const QByteArray& part) {
    return waitUntil([&] { return client.socket.peek(1 << 16).contains(part); }, 10'000);
}

TEST(Connections, AWebSocketEndsAtTheFirstFrameThatItsClientSendsUnmasked) {
    const LocalServer server;
    const QByteArray upgrade = "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: korvi\r\nUpgrade: websocket"
                               "\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                               "Sec-WebSocket-Version: 13\r\n\r\n";
    const QByteArray protocolError("\x88\x02\x03\xea", 4); // a close frame with status 1002
    struct Case {
        bool isMasked;
        bool endsSending; // right after its frame, which must still be taken
    };
    for (const auto& [isMasked, endsSending] : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        RawHttp client(server.url());
        client.send(upgrade);
        ASSERT_TRUE(hasCome(client, "\"upgrades\""));
        // A frame of some length first, whose header comes a byte at a time.
        for (const char byte : clientFrame(QByteArray(200, 'x'), true).left(8)) client.send(QByteArray(1, byte));
        client.send(clientFrame(QByteArray(200, 'x'), true).mid(8) + clientFrame("40", isMasked));
        if (endsSending) shutdown(static_cast<int>(client.socket.socketDescriptor()), SHUT_WR);
        const QByteArray answer = "Not signed in"; // to its "40"
        EXPECT_TRUE(hasCome(client, isMasked ? answer : protocolError)) << endsSending;
        EXPECT_FALSE(client.socket.peek(1 << 16).contains(isMasked ? protocolError : answer)) << endsSending;
    }

    // A masked frame longer than any that a connection could carry: its end is past any count of the stream.
    RawHttp client(server.url());
    client.send(upgrade);
    ASSERT_TRUE(hasCome(client, "\"upgrades\""));
    client.send(QByteArray::fromHex("82ff7fffffffffffffff01020304"));
    EXPECT_TRUE(hasCome(client, protocolError));
    RawHttp next(server.url());
    next.send(ping);
    EXPECT_EQ(next.reply().status, 200);
}

} // namespace
} // namespace korvi::test
