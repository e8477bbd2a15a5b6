#pragma once

#include "app/table/Table.h"
#include "engine/Engine.h"
#include "hub/NetworkManager.h"
#include "platform/Files.h"

#include <QTemporaryDir>

namespace korvi::bench {

/// An engine without a window, on an empty data folder.
struct Stage {
    Stage() { engine.provide(std::make_shared<platform::Folders>(dataFolder.path())); }

    QTemporaryDir dataFolder;
    Engine engine{/*seed=*/1};
};

/// With the game's own table, racked.
struct TableStage : Stage {
    TableStage() {
        NetworkManager::initialized = true;
        scenes().build([this] { table = buildTableBodies(); });
    }

    Table table;
};

} // namespace korvi::bench
