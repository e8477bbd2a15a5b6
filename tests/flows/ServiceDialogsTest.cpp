/*
 * Checks the dialogs with which the game meets a server that is away, asks for an update, is under
 * maintenance or sends garbage. The first two tests steer the device's own server, stopping it or
 * changing its remote values, and relaunch the game to have them read. The last replaces it with a
 * ScriptedServer and leads the game through sign-in, match, store, picture, linking and password
 * steps, each of which must end on a usable screen.
 */
#include "flows/AccountSteps.h"
#include "support/ScriptedServer.h"

#include <QImage>

namespace korvi::test {
namespace {

const QString offline = "You are not connected to the internet.";

TEST(ServiceDialogs, OfflineTheHomeScreenOffersLocalMatchesAndRetrySignsIn) {
    Device device;
    device.waitForScreen("home");
    // Kept to show at the end that the retry signs in to the same account and does not create a
    // new one.
    const QString id = playerId(device);
    device.server().stop();
    // The first answer retries and fails, so the same dialog is back for the second, which
    // cancels.
    answer(device, offline);
    answer(device, offline, "dialog.cancel");
    device.waitForScreen("home");
    EXPECT_FALSE(device.offers("home.oneOnOne"));
    EXPECT_FALSE(device.offers("home.freeCoins"));

    // The same again from a cold start, where no sign-in has succeeded in this run; a local match
    // can still be played and left.
    device.quit();
    device.launch();
    answer(device, offline, "dialog.cancel");
    device.tap("home.twoPlayers");
    device.tap("hud.leave");
    answer(device, "Do you want to leave the game?");
    device.waitUntil("the menu", [](const Json& seen) { return seen["scene"] == "menu"; });
    device.waitForText(offline);

    device.server().start();
    // The condition itself taps retry whenever the dialog is up, since the first attempt after the
    // server's return may still fail. It ends only when the earlier player is signed in.
    device.waitUntil("a sign-in", [&](const Json& seen) {
        if (device.offers("dialog.ok")) device.tap("dialog.ok");
        return seen["playerId"] == toJson(id);
    });
    device.waitForControl("home.oneOnOne");
    EXPECT_TRUE(device.offers("home.freeCoins"));
}

TEST(ServiceDialogs, OnlyAMinorUpdateCanBePutOffAndMaintenanceEndsTheGame) {
    Device device({}, {{"links", {{"store", "nowhere"}}}});
    LocalServer& server = device.server();
    // Version 99.0 stands for one newer than the game's own; only isMajor differs between the two
    // announcements.
    server.operate({"remote", "poolVersionAndroid", R"({"version":"99.0","isMajor":false})"});
    answer(device, "There is a new update available. Update the app for bug fixes.", "dialog.cancel");
    device.waitForScreen("home");

    server.operate({"remote", "poolVersionAndroid", R"({"version":"99.0","isMajor":true})"});
    device.quit();
    device.launch();
    device.waitForText("There is a new update available. Please update to the latest version to continue.");
    // Back must not close the dialog: its one button stays, and after a tap on it the loading
    // overlay still bars the way into the game.
    device.back();
    EXPECT_EQ(device.look()["controls"], Json::array({"dialog.ok"}));
    device.tap("dialog.ok");
    EXPECT_EQ(device.look()["overlays"], Json::array({"loading"}));

    server.operate({"remote", "isUnderMaintenance", "true"});
    device.quit();
    device.launch();
    answer(device, "The game is under maintenance");
    // The wait has no time limit, so the test goes on only once the game has ended its own
    // process.
    EXPECT_TRUE(device.process().waitForFinished(-1));
}

// The keys are the parameters of the suite below. A name listed there but absent here would make
// at() throw.
const std::map<std::string, QByteArray> brokenReplies{
    {"Empty", ScriptedServer::reply("")},
    {"NotJson", ScriptedServer::reply("<html>")},
    {"WrongTypes",
     ScriptedServer::reply(R"({"statusCode":"200","status":true,"type":7,"data":{"user":[],"sessionToken":5}})")},
    {"MissingData", ScriptedServer::reply(R"({"statusCode":200,"status":true})")},
    {"CutOff", ScriptedServer::cutOff(R"({"statusCode":200,"status":true})")},
};

using BrokenReplies = testing::TestWithParam<std::string>;

TEST_P(BrokenReplies, EndInADialogAndNeverInTheLoadingOverlay) {
    ScriptedServer server;
    // The script reads this flag at each request, so changing it takes effect from the next reply
    // on.
    bool letIn = false;
    server.script = [&](const ScriptedServer::Request& request) {
        // Once let in, the game gets a good reply to the sign-in alone; all other requests, that
        // for the picture included, stay broken.
        if (!letIn || !request.path.endsWith("socialLogin")) return brokenReplies.at(GetParam());
        return ScriptedServer::reply(
            R"({"status":true,"data":{"sessionToken":"t","user":{"_id":"1","currentGold":5000,"imageUrl":")" +
            server.url("/picture").toUtf8() + "\"}}}");
    };
    Device device({"--server", server.url()});
    answer(device, guestOffer, "dialog.cancel");
    letIn = true;
    device.tap("login.guest");
    device.waitForScreen("home");
    // Time for the picture to be fetched from the same server and turn out unusable, which leaves
    // the built-in avatar.
    device.run(0.2);
    EXPECT_EQ(device.look()["picture"], "qrc:/assets/images/avatar.svg");

    device.tap("home.oneOnOne");
    device.tap("themes.play");
    answer(device, "Something went wrong");
    device.waitForScreen("home");
    device.tap("home.store");
    device.run(1);
    // The store opens without a dialog, but it must not be left under the loading overlay.
    EXPECT_EQ(device.look()["overlays"], Json::array());
    device.back();
    device.waitForScreen("home");

    const QString photo = device.dataFolder() + "/photo.png";
    // A sound image, so that the failure comes from the server's reply and not from the file.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(photo);
    pickPicture(device, photo);
    answer(device, "Something went wrong");
    device.back();
    device.tap("home.settings");
    chooseAccount(device, "settings.google", "Ann");
    answer(device, "There was an error while linking with social account.");
    device.waitForScreen("settings");

    letIn = false; // the stored session is checked next, and a garbled answer does not cost it
    device.quit();
    device.launch();
    answer(device, "You are not connected to the internet.", "dialog.cancel");
    device.waitForScreen("home");
    // Logging out is possible only because the session was kept; it leads on to the last broken
    // request, the one for a new password.
    device.tap("home.settings");
    logOut(device);
    device.tap("login.email");
    device.type("emailLogin.email", "ann@example.org");
    device.tap("emailLogin.forgotPassword");
    device.tap("dialog.ok");
    device.waitForScreen("emailLogin");
}

INSTANTIATE_TEST_SUITE_P(Each, BrokenReplies,
                         testing::Values("Empty", "NotJson", "WrongTypes", "MissingData", "CutOff"));

} // namespace
} // namespace korvi::test
