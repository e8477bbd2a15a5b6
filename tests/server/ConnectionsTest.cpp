#include "server/RawHttp.h"
#include "support/LocalServer.h"

#include <QWebSocket>
#include <gmock/gmock.h>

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

TEST(Connections, TheUploadRouteTakesMoreThanAJsonBody) {
    const LocalServer server;
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000800000008") +
                           QByteArray(200'000, '\0'); // only the header is looked at
    const auto upload =
        server.send("POST", "/v1/user/createThumbnail", "multipart/form-data; boundary=cut",
                    "--cut\r\nContent-Disposition: form-data; name=\"profileAvatar\"\r\n\r\n" + png + "\r\n--cut--\r\n",
                    server.signIn("Ann").token);
    ASSERT_EQ(upload.status, 200);
    EXPECT_EQ(server.request("GET", jsonField<QString>(upload.body, "data").mid(server.url().size())).bytes, png);
}

TEST(Connections, OnlyAConnectionThatIsSlowToSendItsRequestIsClosed) {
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
    EXPECT_TRUE(silent.waitForClose());
    EXPECT_EQ(silent.reply().status, 408);

    // Both have been idle for longer than the time-out by now, which is no reason to close them.
    EXPECT_FALSE(waitUntil([&] { return push.state() != QAbstractSocket::ConnectedState; }, 200));
    between.send(ping);
    EXPECT_EQ(between.reply().status, 200);
}

TEST(Connections, OneClientHoldsALimitedNumberOfConnections) {
    constexpr int mostPerClient = 64; // the server's limit
    const LocalServer server;
    std::vector<std::unique_ptr<RawHttp>> held;
    for (int count = 0; count < mostPerClient; ++count) held.push_back(std::make_unique<RawHttp>(server.url()));
    RawHttp extra(server.url());
    EXPECT_TRUE(extra.waitForClose());
    held.back()->send(ping);
    EXPECT_EQ(held.back()->reply().status, 200);

    held.clear();
    const auto served = [&] {
        RawHttp again(server.url());
        again.send(ping);
        return again.reply().status == 200;
    };
    bool isServed = false;
    for (int tries = 0; tries < 100 && !isServed; ++tries) isServed = served(); // until the server has seen them go
    EXPECT_TRUE(isServed);
}

} // namespace
} // namespace korvi::test
