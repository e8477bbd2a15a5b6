/*
 * Runs a local server and checks its account rules over HTTP: sessions, stored coins, linked
 * providers, password resets, pictures and malformed requests. Most tests sign somebody in, send
 * requests with the returned token and compare the answer with the record that the server's
 * operator commands read. Some go below the HTTP helpers, with raw bytes on a socket, files in the
 * data folder or a second server process. Each test has its own server, so the names and addresses
 * can be used again.
 */
#include "engine/core/Texture.h"
#include "platform/Files.h"
#include "support/Device.h"

#include <QDirIterator>
#include <QTcpSocket>

namespace korvi::test {
namespace {

using testing::HasSubstr;

class Accounts : public testing::Test {
protected:
    LocalServer::Answer post(const QString& path, const Json& body, const QString& token = {}) {
        return server.request("POST", "/v1/user/" + path, body, token);
    }
    Json login(const char* password) {
        // The capitals differ from the address that registerAnn uses, so each successful login
        // also shows that case does not matter in it.
        return post("login", {{"email", "ANN@pool.test"}, {"password", password}}).body;
    }
    Json registerAnn() {
        return post("register", {{"email", "ann@pool.test"}, {"password", "long secret"}, {"name", "Ann"}}).body;
    }
    static QString tokenOf(const Json& reply) { return jsonField<QString>(reply.at("data"), "sessionToken"); }
    /// The HTTP status and the error type that a session check gets.
    std::pair<int, std::string> check(const QString& token) {
        const auto answer = post("verifySession", {{"sessionToken", toJson(token)}});
        return {answer.status, answer.body.at("type")};
    }
    // Sends the bytes as they are, which lets a test break the HTTP format. The loop waits for a
    // whole status line or until nothing more comes; HTTP/1.1 400 Bad Request gives 400, and no
    // answer gives an empty text.
    QByteArray statusOfRaw(const QByteArray& bytes) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", static_cast<quint16>(QUrl(server.url()).port()));
        socket.write(bytes);
        while (!socket.canReadLine() && socket.waitForReadyRead()) {
        }
        return socket.readLine().split(' ').value(1);
    }

    LocalServer server;
};

TEST_F(Accounts, SignInErrorsComeInsideA200AndRejectedSessionsAsA401) {
    const Json registered = registerAnn();
    EXPECT_EQ(registered["data"]["user"]["currentGold"], 10'000);
    EXPECT_EQ(registerAnn()["type"], "-5");
    EXPECT_EQ(login("wrong secret")["type"], "-4");
    EXPECT_EQ(check(tokenOf(registered)).first, 200);

    // A new login ends the session from the registration, whose token is now refused with type -1.
    const QString token = tokenOf(login("long secret"));
    EXPECT_EQ(check(tokenOf(registered)), std::pair(401, std::string("-1")));
    // The same token and password are tried after the ban and after the deletion. The session
    // check reports the reason with a 401, the login with a 200.
    for (const auto& [command, type] : {std::pair{"ban", "-2"}, {"delete", "-3"}}) {
        server.operate({command, "Ann"});
        EXPECT_EQ(check(token), std::pair(401, std::string(type)));
        const auto answer = post("login", {{"email", "ann@pool.test"}, {"password", "long secret"}});
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body["type"], type);
    }
    EXPECT_EQ(check("made up"), std::pair(401, std::string()));
}

TEST_F(Accounts, CoinsSurviveAKillAndNoFileHoldsASecret) {
    const QString token = tokenOf(registerAnn());
    server.request("PUT", "/v1/user", {{"currentGold", 777}}, token);
    // Killed without an orderly shutdown, so the 777 must already have been stored when the update
    // was answered.
    server.kill();
    // Goes through the subfolders too, looking for the password and the session token in plain
    // form. The token still works after the restart, so the server must recognise it without
    // having written it down as it is.
    for (QDirIterator files(server.dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QByteArray bytes = platform::readFile(files.next()).value();
        EXPECT_FALSE(bytes.contains("long secret") || bytes.contains(token.toUtf8())) << qPrintable(files.fileName());
    }
    EXPECT_EQ(server.user("Ann")["currentGold"], 777); // the operator needs no running server
    server.start();
    EXPECT_EQ(check(token).first, 200);
}

TEST_F(Accounts, AnUpdateNeitherUndoesAResultNorStoresALocalAddress) {
    const auto ann = server.signIn("Ann");
    server.request("PUT", "/v1/user", {{"gamesPlayed", 5}, {"winStreak", 3}, {"experience", 150}}, ann.token);
    // Counts fewer games than the record holds, so it is out of date and its streak of 2 must not
    // replace the 3. The local file address is not stored either. Level 3 follows from the 150
    // points of experience.
    server.request("PUT", "/v1/user", {{"gamesPlayed", 4}, {"winStreak", 2}, {"imageUrl", "file:///etc/passwd"}},
                   ann.token);
    const Json user = server.user("Ann");
    EXPECT_EQ(user["winStreak"], 3);
    EXPECT_EQ(user["level"], 3);
    EXPECT_EQ(user["imageUrl"], "");
}

// A game's update moves the coins only by what its own count has grown by since the last update that the server
// applied from the same run of the game: a total that it states, and an update that comes late or twice, undo nothing.
TEST_F(Accounts, AnUpdateMovesTheCoinsOnlyByTheGamesOwnCount) {
    const auto ann = server.signIn("Ann");
    server.operate({"coins", ann.id, "11000"}); // a pot that the game has not seen
    const auto update = [&](const QByteArray& book, int count, int number) {
        // The stated total of 8000 stays the same in every step and is never an expected result,
        // so a server that believed it would fail at once.
        const Json body{{"currentGold", 8000}, {"coinsChanged", count}, {"changeNumber", number}};
        const auto answer =
            server.send("PUT", "/v1/user", "application/json", jsonText(body).toUtf8(), ann.token, book);
        // Puts both outcomes into one number: the stored coins on success, otherwise the status
        // made negative, so -400 means a refused request.
        return answer.status == 200 ? server.user(ann.id)["currentGold"].get<int>() : -answer.status;
    };
    struct Step {
        QByteArray book;
        int count, number, coins;
    };
    // The first step adds 1000 to the 11,000. The late and the repeated update change nothing, and
    // a count of 2000 adds just the 1000 that are new. A new book starts from zero, so its 500 are
    // added in full.
    for (const auto& [book, count, number, coins] : {
             Step{"one", 1000, 2, 12'000},                              // an advertisement's reward
             Step{"one", 0, 1, 12'000},                                 // sent before it, and late
             Step{"one", 1000, 2, 12'000},                              // sent again
             Step{"one", 2000, 3, 13'000}, Step{"two", 500, 1, 13'500}, // the next run of the game
             Step{"", 500, 2, -400},                                    // a count needs its book
         })
        EXPECT_EQ(update(book, count, number), coins) << book.toStdString() << ' ' << number;
    const Json record = server.request("GET", "/v1/user/" + ann.id, {}, ann.token).body["data"];
    EXPECT_EQ(record.value("coinBook", ""), "");
    // Asked with its book, a run learns how much of its count has been applied: 2000 for the
    // first, although the second has reported since. The default of -1 makes a missing field fail
    // the check.
    const Json own = server.send("GET", "/v1/user/" + ann.id, {}, {}, ann.token, "one").body["data"];
    EXPECT_EQ(own.value("coinsApplied", -1), 2000);
    // A client that keeps no count still states its coins, as the stand-in has always let it.
    server.request("PUT", "/v1/user", {{"currentGold", 100}}, ann.token);
    EXPECT_EQ(server.user(ann.id)["currentGold"], 100);
}

TEST_F(Accounts, AProviderAccountIsLinkedSwitchedToOrTakenOver) {
    const auto ann = server.signIn("Ann");
    const auto bob = server.signIn("Bob");
    Json link{{"socialId", "g-1"}, {"accountLinkType", 2}};
    EXPECT_EQ(post("checkSocialAccount", link, ann.token).body["data"]["user"]["googleId"], "g-1");
    // The account already belongs to Ann, so Bob gets a 409 inside the body. He also sees no
    // provider id in Ann's record, while her own reply showed it.
    EXPECT_EQ(post("checkSocialAccount", link, bob.token).body["statusCode"], 409);
    EXPECT_EQ(server.request("GET", "/v1/user/" + ann.id, {}, bob.token).body["data"]["googleId"], "");

    // With keepLinkedData Bob is moved to Ann's account. Without it the link moves to Bob and Ann
    // loses hers, so the provider login now leads to Bob.
    link["keepLinkedData"] = true;
    EXPECT_EQ(post("linkSocialAccount", link, bob.token).body["data"]["user"]["name"], "Ann");
    link["keepLinkedData"] = false;
    EXPECT_EQ(post("linkSocialAccount", link, bob.token).body["data"]["user"]["name"], "Bob");
    EXPECT_EQ(server.user("Ann")["googleId"], "");
    EXPECT_EQ(post("socialLogin", {{"socialId", "g-1"}, {"loginType", 2}}).body["data"]["user"]["name"], "Bob");
}

TEST_F(Accounts, TheResetMailChangesThePasswordOnce) {
    const QString token = tokenOf(registerAnn());
    EXPECT_EQ(post("forgot_password", {{"email", "nobody@pool.test"}}).body["status"], false);
    EXPECT_EQ(post("forgot_password", {{"email", "ann@pool.test"}}).body["status"], true);
    // The mail is stored under the user's id, and Ann is the one user here.
    const QString mail = platform::readFile(server.dataFolder() + "/outbox/" + server.userIds()[0] + ".eml").value();
    // Takes what follows the server's address in the mail, which is the path of the reset link.
    const QString path = mail.section(server.url(), 1).trimmed();
    // The link works once, and the same request sent again gets a 404. In form encoding + is a
    // space and %26 an ampersand, so the new password is "new & safe".
    for (const int status : {200, 404})
        EXPECT_EQ(server.send("POST", path, "application/x-www-form-urlencoded", "password=new+%26+safe", {}).status,
                  status);
    // Changing the password also ends the session that was open before.
    EXPECT_EQ(check(token).first, 401);
    EXPECT_EQ(login("new & safe")["status"], true);
}

TEST_F(Accounts, AnUploadedPictureIsServedBack) {
    // Ann signs in once, when the lambda is made, and both uploads use her token. The boundary is
    // quoted in the header but bare in the body, as multipart allows.
    const auto upload = [&, token = server.signIn("Ann").token](const QByteArray& bytes) {
        return server.send("POST", "/v1/user/createThumbnail", "multipart/form-data; boundary=\"cut\"",
                           "--cut\r\nContent-Disposition: form-data; name=\"profileAvatar\"\r\n\r\n" + bytes +
                               "\r\n--cut--\r\n",
                           token);
    };
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray png = Texture(image).encodePng();
    const auto address = jsonField<QString>(upload(png).body, "data");
    // The reply holds a full address, so the server's part is cut off for the request. Equal bytes
    // mean the picture was not encoded anew.
    EXPECT_EQ(server.request("GET", address.mid(server.url().size())).bytes, png);
    EXPECT_EQ(upload("<svg/>").status, 400);
    // The encoded slash would lead out of the picture folder to a file beside it.
    EXPECT_EQ(server.request("GET", "/avatars/..%2Fkorvi.sqlite").status, 404);
}

TEST_F(Accounts, BadRequestsGetA4xxAndTheServerCarriesOn) {
    const QByteArray login = "POST /v1/user/login HTTP/1.1\r\n";
    // States the true length, so the body itself is what these cases are refused for.
    const auto withBody = [&](const QByteArray& body) -> QByteArray {
        return login + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    // Some cases are answered before the request is complete: the huge length is refused though no
    // body follows, and the 20,000 byte header though its line never ends. The 60,000 brackets are
    // under the size limit, as the 400 instead of 413 shows, and are refused as JSON.
    const std::pair<QByteArray, QByteArray> cases[]{
        {"\x01\x02 nonsense\r\n\r\n", "400"},
        {login + "no colon\r\n\r\n", "400"},
        {login + "Content-Length: -1\r\n\r\n", "400"},
        {login + "Transfer-Encoding: chunked\r\n\r\n", "411"},
        {login + "Content-Length: 99999999999\r\n\r\n", "413"},
        {login + "X: " + QByteArray(20'000, 'x'), "431"},
        {withBody(QByteArray(1'000'000, ' ')), "413"},
        {withBody("{\"email\":"), "400"},
        {withBody(R"({"email":[1],"password":7})"), "400"},
        {withBody(QByteArray(60'000, '[')), "400"},
        {"PUT /v1/user HTTP/1.1\r\n\r\n", "401"},
        {"GET /v1/app/remoteValues HTTP/1.1\r\n\r\n", "401"},
        {"GET /nowhere HTTP/1.1\r\n\r\n", "404"},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(statusOfRaw(request), status) << request.left(70).data();
    // An ordinary registration after all these shows that none of them brought the server down.
    EXPECT_EQ(registerAnn()["status"], true);
}

TEST_F(Accounts, APortInUseIsReportedClearly) {
    const QTemporaryDir folder;
    QProcess second;
    // It has a data folder of its own, so the port is all that the two servers can clash over.
    second.start(programPath("korvi-server"), {"--data", folder.path(), "--listen", QUrl(server.url()).authority()});
    second.waitForFinished(-1);
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("the port is already in use"));
}

} // namespace
} // namespace korvi::test
