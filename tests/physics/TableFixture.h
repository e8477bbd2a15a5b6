/*
 * Builds the table's bodies as a scene, with networking marked as initialised beforehand, and runs
 * frames before the test's own code begins. Derived fixtures then reach the balls by number and
 * can set one down at resting height with place().
 */
#pragma once

#include "app/table/Table.h"
#include "hub/NetworkManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/TableLayout.h"
#include "support/EngineFixture.h"

namespace korvi::test {

/// The game's own table, racked, without its looks, cue or match.
class TableFixture : public EngineFixture {
protected:
    static constexpr float r = TableLayout::ballRadius;

    TableFixture() {
        NetworkManager::initialized = true;
        scenes().build([this] { table = buildTableBodies(); });
        runFrames();
    }

    PhysicsManager& manager() const { return *table.physicsManager; }
    Ball& ball(int id) const { return *table.balls.at(static_cast<std::size_t>(id)); }
    void place(int id, float x, float z) const { ball(id).setPosition({x, r, z}); }

    Table table;
};

} // namespace korvi::test
