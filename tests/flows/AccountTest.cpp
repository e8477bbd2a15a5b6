/*
 * Plays the account flows through the game's own screens: linking and logging out, settings kept
 * on the device, a provider account already held by another player, and the profile picture. The
 * steps from AccountSteps.h drive the screens, and results are read from the device's look, its
 * data folder or the server's record. Where the room service is involved, the test polls for its
 * identity, since that follows the player's login with a delay.
 */
#include "flows/AccountSteps.h"
#include "platform/Files.h"

#include <QImage>

namespace korvi::test {
namespace {

// Asks the game for its session again and again until roomUserId equals the id; an empty id waits
// for the room service to have no user.
void waitForRoomIdentity(Device& device, const QString& id) {
    device.waitUntil("the room service to know '" + id + "'", [&](const Json&) {
        return jsonField<QString>(device.ask({{"do", "session"}}), "roomUserId") == id;
    });
}

TEST(Account, ALinkedProviderSignsInAgainAfterALogout) {
    Device device;
    device.tap("home.settings");
    const QString id = playerId(device);
    device.tap("settings.facebook");
    // Closing the chooser without a name makes the link fail, and the error dialog must be
    // answered before the next provider is tried.
    device.tap("chooser.close");
    answer(device, "Could not retreive user social details.");
    chooseAccount(device, "settings.google", "Ann");
    device.waitForText("Linked with\nGoogle");
    EXPECT_FALSE(device.offers("settings.google"));
    const QString googleSession = device.dataFolder() + "/google-session.json";
    EXPECT_TRUE(QFile::exists(googleSession));

    logOut(device);
    EXPECT_FALSE(QFile::exists(googleSession));
    device.run(4); // longer than the room service's retry
    waitForRoomIdentity(device, "");
    device.tap("login.google");
    // The account named Ann while linking is offered again as the first entry, so no name is typed
    // this time.
    device.tap("chooser.accounts.0.choose");
    device.waitForScreen("home");
    EXPECT_EQ(playerId(device), id);
    waitForRoomIdentity(device, id);
}

TEST(Account, SettingsLastAcrossRunsAndEndAtLogout) {
    Device device;
    const auto control = [&](const char* name) { return device.ask({{"do", "widget"}, {"name", name}}); };
    device.tap("home.settings");
    // A tap in the middle of the slider sets about 0.5, hence the tolerance in the check after the
    // relaunch.
    device.tap("settings.sfx"); // in its middle
    device.tap("settings.graphics3D");
    device.quit();
    device.launch();
    device.tap("home.settings");
    EXPECT_NEAR(control("settings.sfx")["value"].get<double>(), 0.5, 0.01);
    EXPECT_EQ(control("settings.music")["value"], 1);
    EXPECT_EQ(control("settings.graphics3D")["checked"], true);
    logOut(device);
    // Logout resets the volume to full, so the 0.5 that survived the relaunch is gone.
    EXPECT_EQ(control("settings.sfx")["value"], 1);
}

TEST(Account, LinkingAnAccountThatAnotherHoldsEitherTakesItOrSwitchesToIt) {
    LocalServer server;
    QString holder;
    {
        // The block ends this device before the second one starts, while the server outlives it
        // and keeps both links with the holder.
        Device other(server.options());
        other.tap("home.settings");
        chooseAccount(other, "settings.google", "Ann");
        chooseAccount(other, "settings.facebook", "Ann");
        other.waitForText("Linked with\nFacebook");
        holder = playerId(other);
    }
    // An amount that a new player would not have shows later whose account the device is on.
    server.operate({"coins", holder, "4321"});
    const QString question =
        "There is already an account associated with this social id, Do you want to continue with current account?";

    Device device(server.options());
    device.tap("home.settings");
    const QString own = playerId(device);
    waitForRoomIdentity(device, own);
    chooseAccount(device, "settings.facebook", "Ann");
    // Declining keeps the current player and moves the provider link to it, so the id stays the
    // same.
    answer(device, question, "dialog.cancel");
    device.waitForText("Linked with\nFacebook");
    EXPECT_EQ(playerId(device), own);

    chooseAccount(device, "settings.google", "Ann");
    // Accepting, by the default dialog.ok, switches the device to the holder: its 4321 coins
    // appear and the room identity follows.
    answer(device, question);
    device.waitForScreen("settings");
    EXPECT_EQ(device.look()["coins"], 4321);
    waitForRoomIdentity(device, holder);
}

TEST(Account, AGalleryPictureIsShrunkSquaredAndUploaded) {
    Device device;
    const QTemporaryDir folder;
    QImage photo(600, 300, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(folder.filePath("photo.png"));
    platform::replaceFile(folder.filePath("broken.png"), "not a picture");

    pickPicture(device, folder.filePath("broken.png"));
    answer(device, "Something went wrong");
    // The failed picture leaves the profile open, so the second try starts here and not from the
    // home screen.
    device.tap("profile.changePhoto");
    device.type("gallery.path", folder.path());
    device.tap("gallery.open");
    // The folder holds broken.png and photo.png, and index 1 counts from zero, so this opens the
    // photo.
    device.tap("gallery.entries.1.open");
    device.tap("profile.close");
    device.waitForScreen("home");

    const QUrl address(jsonField<QString>(device.server().user(playerId(device)), "imageUrl"));
    const QImage stored = QImage::fromData(device.server().request("GET", address.path()).bytes);
    EXPECT_EQ(stored.size(), QSize(128, 128));
    // The 600 by 300 source is red all over, so a pixel near the corner would show any border
    // added to make it square.
    EXPECT_EQ(stored.pixelColor(5, 5), QColor(Qt::red));
}

} // namespace
} // namespace korvi::test
