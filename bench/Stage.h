#pragma once

#include "app/table/Table.h"
#include "engine/Engine.h"
#include "engine/dynamics/World.h"
#include "hub/NetworkManager.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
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
        for (const dynamics::Body* body : physics().world().bodies()) racked.push_back(*body);
    }

    /// Puts every ball back where the table was built with it.
    void rack() const {
        dynamics::World& world = physics().world();
        for (std::size_t i = 0; i < racked.size(); ++i) {
            *world.bodies()[i] = racked[i];
            world.forgetTouches(*world.bodies()[i]);
        }
    }

    /// Steps the world until the game would call the table at rest; a ball that drops stops there.
    void runToRest() const {
        do {
            for (const dynamics::Report& report : physics().world().step(Time::fixedStep))
                if (isPocketing(report)) report.body->kinematic = true;
        } while (!table.physicsManager->CheckIsSleeping());
    }

    static bool isPocketing(const dynamics::Report& report) {
        return report.kind == dynamics::Report::Kind::Enter &&
               static_cast<Component*>(report.other->owner)->object().get<PocketListener>();
    }

    Table table;
    std::vector<dynamics::Body> racked;
};

} // namespace korvi::bench
