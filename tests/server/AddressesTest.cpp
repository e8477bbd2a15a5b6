#include "platform/Files.h"
#include "server/RawHttp.h"
#include "support/Device.h"

namespace korvi::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A request that names some other host as the server's.
QByteArray from(const QByteArray& host, const QByteArray& request, const QByteArray& body,
                const QByteArray& moreHeaders = {}) {
    return request + " HTTP/1.1\r\nHost: " + host + "\r\n" + moreHeaders +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// The reset mail of the only account that asked for one.
QString resetMail(const QString& dataFolder) {
    const QStringList mails = QDir(dataFolder + "/outbox").entryList(QDir::Files);
    return mails.size() == 1 ? platform::readFile(dataFolder + "/outbox/" + mails[0]).value() : QString();
}

void askForResetMail(const QString& serverUrl) {
    RawHttp client(serverUrl);
    client.send(from("localhost", "POST /v1/user/register", R"({"email":"ann@pool.test","password":"long secret"})"));
    client.send(from("evil.example.com:8080", "POST /v1/user/forgot_password", R"({"email":"ann@pool.test"})"));
    EXPECT_EQ(client.reply().status, 200);
    EXPECT_EQ(client.reply().status, 200);
}

TEST(Addresses, LinksAndPicturesNameTheServersOwnAddressWhateverTheRequestSays) {
    const LocalServer server;
    askForResetMail(server.url());
    const QString mail = resetMail(server.dataFolder());
    EXPECT_THAT(mail.toStdString(), HasSubstr((server.url() + "/reset/").toStdString()));
    EXPECT_THAT(mail.toStdString(), Not(HasSubstr("evil")));

    const QByteArray png = onePixelPng();
    RawHttp client(server.url());
    client.send(from(
        "localhost:9", "POST /v1/user/createThumbnail",
        "--cut\r\nContent-Disposition: form-data; name=\"profileAvatar\"\r\n\r\n" + png + "\r\n--cut--\r\n",
        "Content-Type: multipart/form-data; boundary=cut\r\nauthorization: " + server.signIn("Ann").token.toUtf8() +
            "\r\n"));
    const auto address = jsonField<QString>(parseJson(client.reply().body), "data");
    EXPECT_THAT(address.toStdString(), StartsWith((server.url() + "/avatars/").toStdString()));
}

TEST(Addresses, TheOperatorMayGiveTheAddressThatClientsReachTheServerBy) {
    const ServerWithOptions server({"--base-url", "http://pool.example:9/"});
    askForResetMail(server.url());
    EXPECT_THAT(resetMail(server.dataFolder()).toStdString(), HasSubstr("\nhttp://pool.example:9/reset/"));

    for (const char* unfit : {"ftp://pool.example", "http://ann:secret@pool.example", "pool.example"}) {
        const auto [exitCode, error] = startRefused({"--base-url", unfit});
        EXPECT_EQ(exitCode, 2) << unfit;
        EXPECT_THAT(error.toStdString(), HasSubstr("--base-url")) << unfit;
    }
}

} // namespace
} // namespace korvi::test
