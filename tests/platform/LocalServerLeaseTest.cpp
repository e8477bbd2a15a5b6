#include "platform/LocalServerLease.h"

#include "engine/core/Settings.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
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
    for (int request = 0; request < 2; ++request) EXPECT_EQ(server.request("GET", "/v1/ping").status, 200);

    const QFileSystemWatcher watcher({server.dataFolder()});
    second.reset();
    while (QFile::exists(server.dataFolder() + "/lock")) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace
} // namespace korvi::test
