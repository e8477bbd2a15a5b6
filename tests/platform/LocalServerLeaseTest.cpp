/*
 * Checks that a local server outlives every lease but the last, and ends once that one is
 * released. One test leaves it to the leases to bring the server up and follows its lock file; the
 * other starts the process itself and watches its state. In both, the settings must name the
 * server before a lease is made.
 */
#include "platform/LocalServerLease.h"

#include "engine/core/Settings.h"
#include "support/Device.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileSystemWatcher>

namespace korvi::test {
namespace {

using Lease = EngineFixture;

TEST_F(Lease, TheServerThatAGameStartedLastsUntilTheLastGameHasGone) {
    LocalServer server;
    server.stop(); // leaves a free port
    server.useInEngine();
    settings().overlay({{"server", {{"dataFolder", toJson(server.dataFolder())}}}});

    auto first = std::make_unique<platform::LocalServerLease>();
    auto second = std::make_unique<platform::LocalServerLease>();
    first.reset();
    // The first lease is gone by now, so these answers depend on the second alone.
    for (int request = 0; request < 2; ++request) EXPECT_EQ(server.request("GET", "/v1/ping").status, 200);

    // Has to exist before the last lease goes. The loop below sleeps until an event arrives, and
    // the removal of the lock file wakes it through this watcher.
    const QFileSystemWatcher watcher({server.dataFolder()});
    second.reset();
    while (QFile::exists(server.dataFolder() + "/lock")) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST_F(Lease, AGameHoldsItsServerLongerThanTheServerKeepsAConnectionThatWaits) {
    const QTemporaryDir folder;
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(programPath("korvi-server"),
                 {"--data", folder.path(), "--listen", "127.0.0.1:0", "--until-deserted", "--request-timeout", "1"});
    while (!server.canReadLine()) ASSERT_TRUE(server.waitForReadyRead(-1));
    settings().overlay({{"server", {{"url", toJson(QString(server.readLine()).trimmed().section(' ', -1))}}}});

    auto lease = std::make_unique<platform::LocalServerLease>();
    const QDeadlineTimer idle(3000); // milliseconds, three of the server's time-outs
    while (!idle.hasExpired() && server.state() == QProcess::Running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(idle.remainingTime()));
    EXPECT_EQ(server.state(), QProcess::Running);

    lease.reset();
    EXPECT_TRUE(server.waitForFinished(10'000));
}

} // namespace
} // namespace korvi::test
