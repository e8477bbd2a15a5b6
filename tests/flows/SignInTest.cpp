/*
 * Drives the game against a local server and checks how a player is signed in, stays signed in and
 * is signed out. With a games service the first start signs in without asking; with
 * withoutGamesService it ends in a guest offer, which a test accepts or declines before it picks
 * another way in. Accounts are changed behind the game's back through the server's operate
 * command, and the game learns of it at a later request or start. The player id ties the steps
 * together: the same id means the same account, and an empty one means that nobody is signed in.
 */
#include "flows/AccountSteps.h"
#include "platform/Files.h"
#include "support/ScriptedServer.h"
#include "support/SilentListener.h"

#include <QDirIterator>

namespace korvi::test {
namespace {

using testing::HasSubstr;

// The Device object outlives the quit, so the second start finds what the first one stored.
void restart(Device& device) {
    device.quit();
    device.launch();
}

// Posts straight to the server, past the game's own form, so no device is signed in by it. The
// e-mail and password must match those that the tests type later. A failed ASSERT_EQ leaves only
// this function, not the test that called it.
void registerAnn(LocalServer& server) {
    const Json ann{{"email", "ann@example.org"}, {"password", "secret-7"}, {"name", "Ann"}};
    ASSERT_EQ(server.request("POST", "/v1/user/register", ann).body["status"], true);
}

TEST(SignIn, AFirstStartGoesHomeUnaskedAndTheAccountSurvivesAKilledServer) {
    Device device({}, {{"account", {{"gamesServiceName", "Ann"}}}});
    device.waitForScreen("home");
    device.waitForText("Ann");
    EXPECT_TRUE(device.shows("10K"));
    device.run(0.2);
    EXPECT_THAT(device.server().user("Ann")["imageUrl"].get<std::string>(), HasSubstr("/avatars/"));

    const QString id = playerId(device);
    // Changed on the server alone, while the game still shows its old coins. Seeing 777 after the
    // restart proves both that the server kept the change when killed and that the game takes its
    // coins from there.
    device.server().operate({"coins", "Ann", "777"});
    device.server().kill();
    device.server().start();
    restart(device);
    device.waitForScreen("home");
    EXPECT_EQ(playerId(device), id);
    EXPECT_EQ(device.look()["coins"], 777);
}

TEST(SignIn, AGamesServicePictureThatComesAtTheEndOfItsWaitIsStillStored) {
    // A wait of 0 is over as soon as it begins, which puts the picture's arrival at the very end
    // of it.
    Device device({}, {{"account", {{"gamesServiceName", "Ann"}, {"gamesServicePictureWait", 0}}}});
    device.waitForScreen("home");
    device.run(0.2);
    EXPECT_THAT(device.server().user("Ann")["imageUrl"].get<std::string>(), HasSubstr("/avatars/"));
}

TEST(SignIn, WithoutAGamesServiceTheGuestAccountIsOfferedAndBelongsToTheDevice) {
    Device device({}, withoutGamesService);
    answer(device, guestOffer);
    device.tap("home.settings");
    const QString id = playerId(device);
    logOut(device);
    EXPECT_EQ(playerId(device), "");
    device.tap("login.google");
    // Closing the chooser without an account brings the guest offer back, this time to be
    // declined, so that the guest button itself is what signs in below.
    device.tap("chooser.close");
    answer(device, guestOffer, "dialog.cancel");
    device.tap("login.guest");
    device.waitForScreen("home");
    // The id from before the logout: the guest button finds the device's old account again instead
    // of making a second one.
    EXPECT_EQ(playerId(device), id);
}

// Other players' games fetch it in friend lists, searches and leaderboards.
TEST(SignIn, AFacebookAccountHasAPictureThatLoadsOrNone) {
    Device device({}, withoutGamesService);
    answer(device, guestOffer, "dialog.cancel");
    chooseAccount(device, "login.facebook", "Ann");
    device.waitForScreen("home");
    const QString picture = jsonField<QString>(device.server().user("Ann"), "imageUrl");
    if (!picture.isEmpty()) {
        // Only the path of the address is requested, from this test's own server, whatever host
        // the address names.
        EXPECT_EQ(device.server().request("GET", QUrl(picture).path()).status, 200) << picture.toStdString();
    }
}

TEST(SignIn, RegistrationChecksItsFormAndLastsAcrossARestart) {
    Device device({}, withoutGamesService);
    registerAnn(device.server());
    openEmailLogin(device);
    device.tap("emailLogin.signUp");
    // The entries are name, e-mail, password and its confirmation. Each row breaks one rule and is
    // otherwise valid, so its message can have one cause: a name of one space counts as empty,
    // "short" has five characters where six are needed, and "Secret" differs from "secret" in case
    // alone. The last row needs Ann's registration above.
    const std::vector<std::pair<std::array<QString, 4>, QString>> refusals{
        {{" ", "bob@example.org", "secret", "secret"}, "Please fill all the fields"},
        {{"Bob", "bob@example", "secret", "secret"}, "Email is not in the correct format."},
        {{"Bob", "bob@example.org", "short", "short"}, "The password should be atleast 6 characters long."},
        {{"Bob", "bob@example.org", "secret", "Secret"}, "The password and confirm password do not match."},
        {{"Bob", "ann@example.org", "secret", "secret"}, "Email already exists."},
    };
    for (const auto& [entries, message] : refusals) {
        signUp(device, entries);
        answer(device, message);
    }
    // The spaces around the e-mail and the first password must be trimmed before the checks, or "
    // secret " would not equal its confirmation.
    signUp(device, {"Bob", " Bob@Example.org ", " secret ", "secret"});
    device.waitForScreen("home");
    restart(device);
    device.waitForScreen("home");
    EXPECT_TRUE(device.shows("Bob"));
}

TEST(SignIn, EachRefusedLoginSaysWhyAndAForgottenPasswordIsMailed) {
    Device device({}, withoutGamesService);
    LocalServer& server = device.server();
    registerAnn(server);
    openEmailLogin(device);
    device.tap("emailLogin.forgotPassword");
    answer(device, "Email cannot be empty");
    // The refused login leaves its e-mail in the form, and the forgotten-password button reads it
    // from there. That is why each login comes before the button whose answer depends on it.
    logIn(device, "bob@example.org", "secret-7");
    answer(device, "Invalid Email/Password");
    device.tap("emailLogin.forgotPassword");
    answer(device, "The email you provided does not exist.");
    logIn(device, "ann@example.org", "wrong-one");
    answer(device, "Invalid Email/Password");
    device.tap("emailLogin.forgotPassword");
    answer(device, "Password reset procedure has been sent to the given email address.");
    // QDir::isEmpty is also true for a folder that does not exist, so this asks for a mail that
    // was really written.
    EXPECT_FALSE(QDir(server.dataFolder() + "/outbox").isEmpty());

    server.operate({"ban", "Ann"});
    logIn(device, "ann@example.org", "secret-7");
    answer(device, "You have been banned by the administrator.");
    server.operate({"delete", "Ann"});
    // Submits again without typing: the form still holds Ann's correct password, and only the
    // state of her account has changed.
    device.tap("emailLogin.submit");
    answer(device, "Your account has been deleted by the administrator.");

    // Leaving the form and opening it again must clear the e-mail typed before.
    device.back();
    device.tap("login.email");
    device.waitForScreen("emailLogin");
    EXPECT_FALSE(device.shows("ann@example.org"));
}

TEST(SignIn, ABanFoundAtStartUpLeavesThePlayerAtTheLoginScreen) {
    Device device;
    device.waitForScreen("home");
    // The operator's commands take a player's id as well as a name; this player was given no name
    // to go by.
    device.server().operate({"ban", playerId(device)});
    restart(device);
    device.waitForText("Login Error!");
    answer(device, "You have been banned by the administrator.");
    device.waitForScreen("login");
}

TEST(SignIn, AnAccountDeletedDuringItsSessionIsLoggedOutAtTheNextRequest) {
    Device device;
    device.waitForScreen("home");
    device.server().operate({"delete", playerId(device)});
    // Opening the friends screen makes the request whose refusal ends the session.
    device.tap("home.friends");
    answer(device, "Your account has been deleted by the administrator.");
    device.waitForScreen("login");
    EXPECT_EQ(playerId(device), "");
}

TEST(SignIn, ASecondDeviceSignsTheFirstOut) {
    // Declared before the devices that use it, so that it is destroyed after them.
    LocalServer server;
    registerAnn(server);
    Device first(server.options(), withoutGamesService);
    Device second(server.options(), withoutGamesService);
    // The order matters: the second sign-in to the same account is what ends the first device's
    // session.
    for (Device* device : {&first, &second}) {
        openEmailLogin(*device);
        logIn(*device, "ann@example.org", "secret-7");
        device->waitForScreen("home");
    }
    answer(first, "You have been logged-in from another device.");
    answer(first, guestOffer, "dialog.cancel");
    first.waitForScreen("login");
    EXPECT_EQ(playerId(first), "");
}

/// Ann, signed in by e-mail on a device whose games-service account is another player's.
struct AnnOnASharedDevice {
    // The start signs in through the games service and gives the first id; signing in by e-mail
    // then gives Ann's. Since the two differ, a game that drops Ann's session and falls back on
    // the games service is caught by its player id.
    AnnOnASharedDevice() {
        registerAnn(device.server());
        device.waitForScreen("home");
        gamesServiceId = playerId(device);
        signInByEmail();
        annId = playerId(device);
    }

    /// From the home screen.
    void signInByEmail() {
        device.tap("home.settings");
        logOut(device);
        device.tap("login.email");
        logIn(device, "ann@example.org", "secret-7");
        device.waitForScreen("home");
    }

    /// Starts the game while something else holds the server's port, then lets the server back.
    template <class Fault>
    void startDuring(const std::function<void(Fault&)>& whileFaulty) {
        device.quit();
        // The same port is needed because the game starts again with the address it already had.
        const auto port = static_cast<quint16>(QUrl(device.server().url()).port());
        device.server().stop();
        {
            // The inner block destroys the fault, which frees the port, before the server starts
            // on it again. The callback must therefore wait for the game's reaction itself; once
            // it returns, the fault is gone while the game runs on.
            Fault fault(port);
            device.launch();
            whileFaulty(fault);
        }
        device.server().start();
    }

    Device device{{}, SilentListener::shortTimeouts(1)};
    QString gamesServiceId;
    QString annId;
};

TEST(SignIn, ASessionCheckThatFailsOrGoesUnansweredKeepsTheSessionAndOffersRetry) {
    AnnOnASharedDevice ann;
    // Takes its argument as auto&, so that it serves for both kinds of fault.
    const auto offersRetry = [&](auto&) { ann.device.waitForText("You are not connected to the internet."); };
    // Two server errors, one with an empty body and one with a valid JSON body, and an empty array
    // that holds no HTTP reply at all. None of them says that the session is invalid.
    for (const QByteArray& reply : {ScriptedServer::reply("", 500), ScriptedServer::reply("{}", 503), QByteArray()}) {
        ann.startDuring<ScriptedServer>([&](ScriptedServer& server) {
            server.script = [&](const auto&) { return reply; };
            offersRetry(server);
            // Falling back on the games service here would replace Ann's session with the other
            // player's. The requests belong to the scripted server, so they are checked before it
            // goes.
            EXPECT_TRUE(std::ranges::none_of(server.requests, [](const auto& request) {
                return request.path.endsWith("socialLogin");
            })) << "signed in as another player";
        });
        // Tapped only now that the real server is back, so this retry can succeed with the session
        // that was kept.
        ann.device.tap("dialog.ok");
        ann.device.waitForScreen("home");
        EXPECT_EQ(playerId(ann.device), ann.annId) << reply.toStdString();
    }
    ann.startDuring<SilentListener>(offersRetry);
    ann.device.tap("dialog.ok");
    ann.device.waitForScreen("home");
    EXPECT_EQ(playerId(ann.device), ann.annId) << "after a server that never answered";
}

TEST(SignIn, OnlyARejectionCostsTheStoredSession) {
    AnnOnASharedDevice ann;
    const QByteArray refusal = R"({"statusCode":401,"status":false,"type":"-1"})";
    // A rejection may come as the HTTP status, with nothing in the body, or as a body that carries
    // the 401 itself.
    for (const QByteArray& reply : {ScriptedServer::reply("{}", 401), ScriptedServer::reply(refusal)}) {
        ann.startDuring<ScriptedServer>([&](ScriptedServer& server) {
            server.script = [&](const ScriptedServer::Request& request) {
                // Everything but the session check fails, so the games service cannot sign anyone
                // in during this start. The guest offer then shows that the stored session was
                // given up.
                return request.path.endsWith("verifySession") ? reply : ScriptedServer::reply("", 500);
            };
            answer(ann.device, guestOffer, "dialog.cancel");
        });
        // Against the real server, a kept session would bring Ann back. The games-service player
        // appears only if the rejection removed it.
        ann.device.quit();
        ann.device.launch();
        ann.device.waitForScreen("home");
        EXPECT_EQ(playerId(ann.device), ann.gamesServiceId) << "the rejected session was kept: " << reply.toStdString();
        // Stores a session of Ann's again for the next reply to reject.
        ann.signInByEmail();
    }
}

TEST(SignIn, NoSecretReachesTheLogOrAFile) {
    Device device({"--verbose"}, withoutGamesService);
    // A changed channel mode applies from the next start of the process, hence the quit and launch
    // around it.
    device.quit();
    device.process().setProcessChannelMode(QProcess::SeparateChannels);
    device.launch();
    openEmailLogin(device);
    device.tap("emailLogin.signUp");
    signUp(device, {"Ann", "ann@example.org", "secret-7", "secret-7"});
    device.tap("home.settings");
    chooseAccount(device, "settings.google", "Ann");
    device.waitForText("Linked with\nGoogle");
    const auto token = device.ask({{"do", "session"}})["token"].get<std::string>();
    // An empty token would be found in any text, so the search below needs a real one.
    ASSERT_GE(token.size(), 16U);
    device.quit();
    QByteArray written = device.process().readAllStandardError();
    // This second start has a saved session to check, which the first had not.
    device.launch();
    device.waitForScreen("home");
    device.quit();
    written += device.process().readAllStandardError();
    // Without this, an empty log would pass the search for secrets.
    EXPECT_TRUE(written.contains("verifySession")) << "the log was off";

    // Adds the files of both the game and the server to the log, so that one search covers them
    // all.
    for (const QString& folder : {device.dataFolder(), device.server().dataFolder()})
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            written += platform::readFile(files.next()).value_or(QByteArray());
    for (const char* secret : {token.c_str(), "secret-7", "code-"}) EXPECT_FALSE(written.contains(secret)) << secret;
}

} // namespace
} // namespace korvi::test
