/*
 * Checks how the game starts, how it ends and when it refuses to start. Refusals run the program
 * by itself and read its exit code and error output; the other cases drive a running game through
 * Device.
 */
#include "platform/Files.h"
#include "support/Device.h"

namespace korvi::test {
namespace {

using testing::HasSubstr;

/// The one line that the game prints when it refuses to start.
std::string refusal(const QStringList& options) {
    QProcess game;
    game.start(programPath("korvi-pool"), options);
    game.waitForFinished(-1);
    EXPECT_EQ(game.exitCode(), 2);
    const QByteArray message = game.readAllStandardError();
    // Searching from the last byte but one skips the final line break: of "a\nb\n" it finds the
    // first break and returns "b\n". With a single line the search gives -1, and the whole text is
    // returned.
    return message.mid(message.lastIndexOf('\n', -2) + 1).toStdString();
}

TEST(StartUp, SplashLeadsHomeAndTheBackKeyOffersToExit) {
    Device device;
    // 1.9 and then 0.2 more bracket a splash of two seconds.
    device.run(1.9);
    EXPECT_EQ(device.look()["scene"], "splash");
    device.run(0.2);
    EXPECT_EQ(device.look()["scene"], "menu");
    device.waitForScreen("home");
    EXPECT_EQ(device.ask({{"do", "audit"}})["mismatches"], Json::array());

    device.back();
    EXPECT_TRUE(device.shows("Do you want to exit the game?"));
    device.tap("dialog.cancel");
    EXPECT_FALSE(device.shows("Do you want to exit the game?"));
    EXPECT_EQ(device.attempt({{"do", "tap"}, {"on", "dialog.ok"}})["error"], "dialog.ok is hidden");
    device.back();
    device.tap("dialog.ok");
    device.process().waitForFinished(-1);
    EXPECT_EQ(device.process().exitCode(), 0);
}

TEST(StartUp, ChangesSinceTheLastSaveOutliveATerminationSignal) {
    Device device;
    device.tap("home.settings");
    device.tap("settings.graphics3D"); // a preference, which waits for the end of the run
    device.tap("settings.back");
    // Comes before the view is changed, so that the store's save at the start of the table cannot
    // include that change; only the one at termination can.
    device.tap("home.twoPlayers"); // the table saves the store when it starts
    device.waitForScreen("hud");
    device.tap("hud.view");
    device.process().terminate();
    ASSERT_TRUE(device.process().waitForFinished(-1));
    EXPECT_EQ(device.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(device.process().exitCode(), 0);

    EXPECT_EQ(platform::readFile(device.dataFolder() + "/SavedData/KeyValueStorage/Int/Is3D.dat"), "1");
    EXPECT_THAT(platform::readFile(device.dataFolder() + "/preferences.jsonl").value_or("").toStdString(),
                HasSubstr(R"({"GraphicsMode":0})"));
}

TEST(StartUp, BadOptionsAndABusyFolderAreRefused) {
    const QTemporaryDir folder;
    // JSON that breaks off after a key, so the file can be read but not parsed.
    platform::replaceFile(folder.filePath("broken.json"), "{\"window\":");
    EXPECT_THAT(refusal({"--fast"}), HasSubstr("Unknown option 'fast'"));
    EXPECT_THAT(refusal({"--config", folder.filePath("absent.json")}), HasSubstr("cannot read"));
    EXPECT_THAT(refusal({"--config", folder.filePath("broken.json")}), HasSubstr("not a JSON object"));

    Device first;
    // An answer proves that the first game is up and holds its folder before the second one tries
    // it.
    first.look();
    EXPECT_THAT(refusal({"--data", first.dataFolder()}), HasSubstr("another game is using"));
}

} // namespace
} // namespace korvi::test
