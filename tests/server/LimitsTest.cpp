#include "engine/core/Json.h"
#include "server/RawHttp.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

#include <csignal>

namespace korvi::test {
namespace {

using testing::HasSubstr;

const QByteArray ping = "GET /v1/ping HTTP/1.1\r\nHost: korvi\r\n\r\n";

/// Kept-alive connections that have had their reply and ask nothing more, spread over loopback addresses other than
/// the honest client's.
std::vector<std::unique_ptr<RawHttp>> idleConnections(const QString& serverUrl, int count) {
    constexpr int addresses = 6;
    std::vector<std::unique_ptr<RawHttp>> held;
    for (int index = 0; index < count; ++index) {
        const quint32 from = QHostAddress(QHostAddress::LocalHost).toIPv4Address() + 1 + index % addresses;
        held.push_back(std::make_unique<RawHttp>(serverUrl, QHostAddress(from)));
        held.back()->send(ping);
    }
    const auto isDone = [](const auto& client) {
        return client->socket.bytesAvailable() > 0 || client->socket.state() != QAbstractSocket::ConnectedState;
    };
    waitUntil([&] { return std::all_of(held.begin(), held.end(), isDone); }, 10'000);
    return held;
}

TEST(Limits, IdleConnectionsLeaveRoomForAnHonestClientWithinTheDescriptorLimit) {
    constexpr int descriptorLimit = 300;
    struct Case {
        QStringList options;
        int attackers;
    };
    for (const auto& [options, attackers] : {Case{{}, 339}, Case{{"--max-connections", "10"}, 20}}) {
        const ServerWithOptions server(QStringList{"--request-timeout", "5"} + options, descriptorLimit);
        const auto held = idleConnections(server.url(), attackers);
        EXPECT_LT(server.descriptors(), descriptorLimit) << options.join(' ').toStdString();

        QElapsedTimer answered;
        answered.start();
        RawHttp honest(server.url());
        honest.send(ping);
        EXPECT_EQ(honest.reply().status, 200) << options.join(' ').toStdString();
        std::printf("honest client answered in %lld ms\n", static_cast<long long>(answered.elapsed()));

        // And those that stay idle are closed after the time-out, which an answer does not renew.
        EXPECT_TRUE(waitUntil([&] {
            return std::all_of(held.begin(), held.end(), [](const auto& client) { return client->waitForClose(0); });
        }));
        EXPECT_TRUE(honest.waitForClose(10'000));
    }
}

TEST(Limits, ARequestThatHasComeKeepsItsConnectionWhenAnotherWantsItsPlace) {
    constexpr int mostPerClient = 64;
    const ServerWithOptions server({"--request-timeout", "86400"}); // so that no request under way is too quiet
    RawHttp honest(server.url());
    honest.send(ping);
    ASSERT_EQ(honest.reply().status, 200);
    const int descriptors = server.descriptors();
    std::vector<std::unique_ptr<RawHttp>> held; // each with a request under way, which no newcomer displaces
    for (int count = 1; count < mostPerClient; ++count) {
        held.push_back(std::make_unique<RawHttp>(server.url(), QHostAddress("127.0.0.2")));
        held.back()->send("GET /v1/ping HTTP/1.1\r\n");
    }
    ASSERT_TRUE(waitUntil([&] { return server.descriptors() >= descriptors + mostPerClient - 1; }));
    honest.send(ping); // and by its answer the server has read what the others sent
    ASSERT_EQ(honest.reply().status, 200);

    // The honest client's next request and a newcomer arrive while the server is busy elsewhere.
    kill(static_cast<pid_t>(server.processId()), SIGSTOP);
    honest.send(ping);
    RawHttp newcomer(server.url(), QHostAddress("127.0.0.3"));
    kill(static_cast<pid_t>(server.processId()), SIGCONT);
    EXPECT_EQ(honest.reply().status, 200);
    EXPECT_TRUE(newcomer.waitForClose());
}

TEST(Limits, TheConnectionCapFitsTheDescriptorLimit) {
    for (const char* unfit : {"0", "-1", "many", "1025"}) {
        const auto [exitCode, error] = startRefused({"--max-connections", unfit});
        EXPECT_EQ(exitCode, 2) << unfit;
        EXPECT_THAT(error.toStdString(), HasSubstr("--max-connections")) << unfit;
    }
}

TEST(Limits, AWebSocketClientThatSendsAFloodOfSmallFramesDoesNotHoldTheServer) {
    constexpr int frames = 1 << 20; // each of 6 bytes: several times what the server reads of a socket at once
    const ServerWithOptions server({});
    RawHttp flood(server.url());
    flood.send(
        "GET /push?token=a-device-of-the-flood HTTP/1.1\r\nHost: korvi\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return flood.socket.peek(1 << 16).contains("ready"); }));
    const QByteArray emptyPong = clientFrame({}, true, '\x8a');
    flood.send(emptyPong.repeated(frames) + clientFrame("through", true, '\x89'));

    // The flood is through, and its ping answered, well within the wait; and the server still answers others.
    EXPECT_TRUE(waitUntil([&] { return flood.socket.peek(1 << 16).contains("\x8a\x07through"); }));
    RawHttp honest(server.url());
    honest.send(ping);
    EXPECT_EQ(honest.reply().status, 200);
}

/// The sign-in of a guest, and the user's id.
QString idOfAnn(const QString& serverUrl) {
    const QByteArray body = R"({"name":"Ann","socialId":"Ann","deviceToken":"","loginType":3})";
    RawHttp client(serverUrl);
    client.send("POST /v1/user/socialLogin HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\n\r\n" + body);
    return jsonField<QString>(parseJson(client.reply().body).at("data").at("user"), "_id");
}

TEST(Limits, RepliesThatAreNotTakenHoldABoundedAmountOfMemory) {
    constexpr int readers = 64;              // as many as one client may hold
    constexpr qint64 pictureBytes = 8 << 20; // as an older server kept an upload
    constexpr qint64 mostGrowth = 96 << 10;  // KiB; each reply whole would take 512 MiB
    const ServerWithOptions server({"--request-timeout", "3"});
    const QString path = "/avatars/" + idOfAnn(server.url()) + ".png";
    QDir(server.dataFolder()).mkpath("avatars");
    QFile picture(server.dataFolder() + path);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray(pictureBytes, 'x'));
    picture.close();

    const qint64 before = server.memory("VmRSS");
    std::vector<std::unique_ptr<RawHttp>> deaf;
    for (int count = 0; count < readers; ++count) {
        deaf.push_back(std::make_unique<RawHttp>(server.url(), QHostAddress("127.0.0.2")));
        deaf.back()->socket.setReadBufferSize(1 << 10); // and then takes nothing
        deaf.back()->send("GET " + path.toUtf8() + " HTTP/1.1\r\n\r\n");
    }
    waitUntil([&] {
        return std::all_of(deaf.begin(), deaf.end(),
                           [](const auto& client) { return client->socket.bytesAvailable(); });
    });
    const qint64 peak = server.memory("VmHWM");
    std::printf("memory %lld KiB before, peak %lld KiB\n", static_cast<long long>(before),
                static_cast<long long>(peak));
    EXPECT_LT(peak - before, mostGrowth);

    // One that takes nothing yields its place to another client of the same machine, which gets all of it.
    EXPECT_TRUE(waitUntil(
        [&] {
            RawHttp reader(server.url());
            reader.send("GET " + path.toUtf8() + " HTTP/1.1\r\n\r\n");
            return reader.reply().body.size() == pictureBytes;
        },
        2000)); // milliseconds: before the time-out would cut it off anyway
}

} // namespace
} // namespace korvi::test
