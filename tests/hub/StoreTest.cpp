/*
 * Tests that saved data survives restarts, kills, a full disk, odd keys and damaged entries.
 * Changes to the key-value data are held in memory until a save or the end of the run, and a save
 * replaces the stored folder as a whole, while settings go to disk at once. The tests therefore
 * look at both sides: the values through DataManager, and the files directly or through a fresh
 * reader. Several of them write into the store's folder by hand to imitate leftovers or damage.
 */
#include "hub/DownloadManager.h"
#include "platform/Files.h"
#include "platform/FolderSwap.h"
#include "platform/Preferences.h"
#include "support/EngineFixture.h"

#include <QDirIterator>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace korvi::test {
namespace {

using testing::UnorderedElementsAre;

class Store : public EngineFixture {
protected:
    QString path(const QString& below) const { return dataFolder.filePath("SavedData/KeyValueStorage/" + below); }

    // Lists the whole data folder, hidden files included. Only paths inside the store are
    // shortened, so a file that strayed elsewhere keeps its full path and fails the comparison.
    QStringList filesOnDisk() const {
        QStringList files;
        for (QDirIterator file(dataFolder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();)
            files << file.next().remove(path(""));
        return files;
    }

    // Each generation has a shared key with its own value and a key that the other lacks, so a
    // mixture of two generations equals neither.
    static DataManager::Table generation(const QString& value) {
        return {{"a", {DataManager::Data::String, value}}, {"only " + value, {DataManager::Data::Int, "1"}}};
    }

    /// Saves in a child process, which is killed as it makes that many system calls. False if it finished first.
    static bool killDuringSave(const DataManager::Table& table, int systemCalls) {
        platform::awaitSweeps(); // a thread busy in the allocator would leave its lock taken in the child
        const pid_t child = fork();
        if (child == 0) {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
            // Stops the child before the save begins, so that the parent's first wait returns here
            // and counting starts from a known point.
            raise(SIGSTOP);
            DownloadManager::SaveGameDataToDocumends(table);
            // Leaves without running the exit handlers and static destructors that the child
            // inherited from the test process.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Each system call stops the child twice, so a count of 3 allows six stops. A count of 0
        // kills it before the save has begun.
        for (int stop = 0; stop < 2 * systemCalls && WIFSTOPPED(status); ++stop) { // on entry and on exit
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        // The child has ended by itself and the wait has already collected it, so there is nothing
        // left to kill.
        if (!WIFSTOPPED(status)) return false;
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that the caller reads a store that nobody is
        // still writing.
        waitpid(child, &status, 0);
        return true;
    }
};

TEST_F(Store, ChangesAreSavedWhenTheRunEndsAsOneFilePerKey) {
    DataManager::SetIntData("kept", -7);
    DataManager::SetIntData("retyped", 1);
    DataManager::SetIntData("dropped", 1);
    DataManager::SaveGameData();
    restartEngine();
    // The key moves from Int to String. Its old file must go as well, or the key would come back
    // under both types.
    DataManager::SetStringData("retyped", "12");
    DataManager::SetFloatData("ratio", 0.5f);
    DataManager::DeleteKeyData("dropped");
    // No save is asked for before this restart; the end of the run has to make it.
    restartEngine();

    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("Int/kept.dat", "String/retyped.dat", "Float/ratio.dat"));
    EXPECT_EQ(platform::readFile(path("Float/ratio.dat")), "0.5");
    EXPECT_EQ(DataManager::GetIntData("kept"), -7);
    EXPECT_EQ(DataManager::GetIntData("retyped"), 0);
    EXPECT_EQ(DataManager::GetStringData("kept"), "");
}

TEST_F(Store, ASaveWithNothingChangedWritesNothing) {
    DataManager::SetIntData("a", 1);
    DataManager::SaveGameData();
    // A file that the table in memory knows nothing of. A save that replaced the folder would lose
    // it, so its survival shows that nothing was written.
    platform::replaceFile(path("Int/marker.dat"), "1");
    DataManager::SetIntData("a", 1);
    DataManager::SaveGameData();
    EXPECT_TRUE(QFile::exists(path("Int/marker.dat")));
}

TEST_F(Store, AKillAtAnyMomentLeavesTheOldStoreOrTheNew) {
    int kills = 0;
    // Each round lets the save get one system call further, until one finishes unharmed and ends
    // the loop.
    for (bool killed = true; killed; ++kills) {
        // Puts the old generation back, since the round before may have left the new one.
        ASSERT_TRUE(DownloadManager::SaveGameDataToDocumends(generation("old")));
        killed = killDuringSave(generation("new"), kills);
        const DataManager::Table found = DownloadManager::LoadGameDataFromDocumends();
        // A save that finished must show the new table; only a killed one may still show the old.
        ASSERT_TRUE(found == generation("new") || (killed && found == generation("old"))) << "after " << kills;
    }
    // The count includes the last, unkilled round, so this asks for at least 20 kills and guards
    // against a save that was hardly interrupted.
    EXPECT_GT(kills, 20);
}

TEST_F(Store, RetiredCopiesAreGoneByTheEndOfTheRunOrAtTheNextStart) {
    const QDir savedData(dataFolder.filePath("SavedData"));
    for (int round = 0; round < 3; ++round) {
        DataManager::SetIntData("round", round);
        DataManager::SaveGameData();
    }
    // Imitates a retired copy whose removal was cut off. Its value of -1 would show below if it
    // were ever taken for the store.
    QDir().mkpath(savedData.filePath("KeyValueStorage.swept-cut-off/Int"));
    platform::replaceFile(savedData.filePath("KeyValueStorage.swept-cut-off/Int/round.dat"), "-1");
    restartEngine();
    EXPECT_EQ(DataManager::GetIntData("round"), 2);
    restartEngine();
    EXPECT_EQ(savedData.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"KeyValueStorage"});
}

TEST_F(Store, AFullDiskKeepsBothStoresAndTheNextSaveCatchesUp) {
    DataManager::SetStringData("a", "old");
    DataManager::SetString("name", "old");
    DataManager::SaveGameData();

    const QString tooLong(100, 'x');
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Fifty bytes cannot hold the value of 100 characters, so writing it fails as on a full disk.
    // The hard limit stays as it was, because an ordinary process could not raise it again.
    const rlimit tight{50, normal.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    DataManager::SetStringData("a", tooLong);
    DataManager::SaveGameData();
    DataManager::SetString("name", tooLong);
    // Lifted before the restart, whose closing save must now succeed with the values still held in
    // memory.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_EQ(DownloadManager::LoadString(DataManager::Data::String, "a"), "old");
    EXPECT_EQ(platform::Preferences().getString("name"), "old");
    restartEngine();
    EXPECT_EQ(DataManager::GetStringData("a"), tooLong);
    EXPECT_EQ(DataManager::GetString("name"), tooLong);
}

TEST_F(Store, NoKeyWritesOutsideItsFolderOrSpoilsTheSave) {
    // Keys that climb out of the folder, are absolute, hold a separator or a zero character, name
    // a folder itself, or exceed the usual limit of 255 bytes for a file name.
    const QStringList keys{"../../../escape",       "/tmp/escape",    "a\\b", "..", ".",
                           QString("a") + QChar(0), QString(300, 'k')};
    for (const QString& key : keys) DataManager::SetIntData(key, 1);
    DataManager::SetIntData("fine", 1);
    DataManager::SaveGameData();
    EXPECT_THAT(filesOnDisk(), UnorderedElementsAre("Int/fine.dat"));
    // The keys are left out of the save only; in memory they work like others.
    for (const QString& key : keys) EXPECT_EQ(DataManager::GetIntData(key), 1);
}

TEST_F(Store, AnUnreadableEntryCostsOnlyItself) {
    // A number followed by other text is no number: this reads as 0, not as 12.
    DownloadManager::SaveString(DataManager::Data::Int, "garbled", "12abc");
    // The byte order mark before the number is skipped. The literal is split because a hex escape
    // takes in all the hex digits after it, and would swallow the 1.
    platform::replaceFile(path("Float/marked.dat"), "\xEF\xBB\xBF"
                                                    "1.5");
    // A folder and a dangling link in place of entry files must not keep the other entries from
    // loading.
    QDir().mkdir(path("Int/folder.dat"));
    QFile::link("nowhere", path("Int/dangling.dat"));
    EXPECT_EQ(DataManager::GetIntData("garbled"), 0);
    EXPECT_EQ(DataManager::GetFloatData("marked"), 1.5f);
}

TEST_F(Store, ASettingIsOnDiskAtOnceAndAnnouncedWhenItChanges) {
    QStringList announced;
    listen(DataManager::OngameStateChanged, [&](const QString& text) { announced << text; });
    DataManager::SetInt("coins", 5);
    DataManager::SetInt("coins", 5);
    DataManager::SetInt("coins", 6);
    // The semicolon separates the fields of the announced text, so a value that contains one is
    // neither announced nor kept.
    DataManager::SetString("name", "a;b");
    EXPECT_EQ(announced, (QStringList{"[1;coins;5]", "[1;coins;6]"}));
    // A new reader sees the value although no save was made.
    EXPECT_EQ(platform::Preferences().getInt("coins"), 6);
    EXPECT_EQ(DataManager::GetString("name"), "");
}

} // namespace
} // namespace korvi::test
