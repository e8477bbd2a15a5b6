/*
 * Holds the server, run with a time-out of one second, against clients that do not read their
 * replies or do not finish their uploads, and checks which time-outs it accepts. Requests are
 * written by hand through `RawHttp`, because the tests need control over what is sent and what is
 * left unread.
 */
#include "engine/core/Json.h"
#include "server/RawHttp.h"

#include <gmock/gmock.h>

namespace korvi::test {
namespace {

using testing::HasSubstr;

constexpr qint64 tableBytes = 677'008; // the largest file of the shop, more than what a socket's kernel buffer holds
const QByteArray getTable = "GET /shop/table3d_alpine-table.glb HTTP/1.1\r\n";

// Signs in over a connection of its own and gives the token that the upload test puts into its
// `authorization` header.
QByteArray sessionOfAnn(const QString& serverUrl) {
    const QByteArray body = R"({"name":"Ann","socialId":"Ann","deviceToken":"","loginType":3})";
    RawHttp client(serverUrl);
    client.send("POST /v1/user/socialLogin HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\n\r\n" + body);
    return jsonField<QString>(parseJson(client.reply().body).at("data"), "sessionToken").toUtf8();
}

TEST(SlowClients, AClientThatTakesNoneOfItsRepliesIsCutOff) {
    const ServerWithOptions server({"--request-timeout", "1"});
    RawHttp reader(server.url());
    // Five requests in one go, some 3.4 MB of replies: a client that does read them gets each one
    // whole.
    reader.send((getTable + "\r\n").repeated(5));
    for (int count = 0; count < 5; ++count) {
        const RawHttp::Reply reply = reader.reply();
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body.size(), tableBytes);
    }

    // Padded so that they are more than the server would read ahead, with a malformed one at the end.
    const QByteArray padded = getTable + "X-Padding: " + QByteArray(1000, 'x') + "\r\n\r\n";
    for (const QByteArray& last : {QByteArray(), QByteArray("GET /v1/ping HTTP/1.1\nHost: korvi\n\n")}) {
        RawHttp deaf(server.url());
        // Each padded request is 1,060 bytes, so 300 of them make 318,000 bytes, and nothing here
        // reads a reply.
        deaf.send(padded.repeated(300) + last);
        EXPECT_TRUE(deaf.waitForCutOff()) << last.data();
    }
}

TEST(SlowClients, AnUploadIsAwaitedOnlyFromASignedInPlayerWhoKeepsSendingIt) {
    const ServerWithOptions server({"--request-timeout", "1"});
    // Announces a body of 8 MiB, of which the tests send little or nothing.
    const QByteArray head = "POST /v1/user/createThumbnail HTTP/1.1\r\nContent-Type: multipart/form-data; "
                            "boundary=cut\r\nContent-Length: 8388608\r\n";
    for (const QByteArray& unknown :
         {QByteArray(), QByteArray("authorization: 0123456789abcdef0123456789abcdef\r\n")}) {
        RawHttp client(server.url());
        client.send(head + unknown + "\r\n");
        EXPECT_EQ(client.reply().status, 401) << unknown.data(); // at once, not after the time-out
        EXPECT_TRUE(client.waitForClose());
    }

    const QByteArray signedIn = head + "authorization: " + sessionOfAnn(server.url()) + "\r\n\r\n";
    for (const bool trickles : {false, true}) {
        RawHttp client(server.url());
        client.send(signedIn + QByteArray(100'000, '\0')); // earns no time for what is still to come
        // The trickling client adds a byte about every 100 ms, for at most 100 rounds, and stops
        // as soon as the server closes. The other one falls silent after its first 100,000 bytes;
        // both must end alike.
        for (int count = 0; count < 100 && trickles && !client.waitForClose(100); ++count) client.send("x");
        EXPECT_TRUE(client.waitForClose(10'000)) << trickles;
        // The reply is still in the socket's buffer after the close.
        EXPECT_EQ(client.reply().status, 408) << trickles;
    }
}

TEST(SlowClients, TheTimeOutMustBeAReasonableNumberOfSeconds) {
    // Covers values that are not finite, not positive, too small, too large or no number.
    for (const char* unfit : {"inf", "nan", "1e300", "0", "-1", "0.01", "100000", "soon"}) {
        const auto [exitCode, error] = startRefused({"--request-timeout", unfit});
        EXPECT_EQ(exitCode, 2) << unfit;
        EXPECT_THAT(error.toStdString(), HasSubstr("--request-timeout")) << unfit;
        // The complaint must be a single line.
        EXPECT_EQ(error.count('\n'), 1) << unfit;
    }
}

} // namespace
} // namespace korvi::test
