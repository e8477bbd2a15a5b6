/*
 * Builds the physical table: cloth, cushions, rails, pockets and balls, with sizes from
 * `TableLayout` and behaviour from the settings. `buildTableBodies` makes the `PhysicsManager`
 * first, since the pockets register with it and the ball sorter refers to it. What later builders
 * need is returned in a `Table`. A ball consists of two objects, a body that moves in the physics
 * and one that is shown, and the sorter is given the parents of both.
 */
#include "app/table/Table.h"
#include "engine/core/Settings.h"
#include "match/GameManager.h"
#include "match/OctaroPoolBallsSortingManager.h"
#include "physics/Ball.h"
#include "physics/BoardCollider.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"
#include "physics/Pocket.h"
#include "physics/PocketListener.h"
#include "physics/TableLayout.h"

namespace korvi {
namespace {

using namespace TableLayout;

// The name is the middle of the setting's key: "cloth" reads "table.cloth.restitution" and its two
// neighbours.
dynamics::Material materialNamed(const QString& name) {
    const auto value = [&](const char* key) { return setting<double>("table." + name + "." + key); };
    return {value("restitution"), value("friction"), value("bounceThreshold")};
}

GameObject& createAt(GameObject& parent, const QString& name, Vec3 position) {
    GameObject& object = parent.createChild(name);
    object.setPosition(position);
    return object;
}

// The box is stored in the object's transform, with the centre as position and the full size as
// scale, so nothing else has to be kept for it.
GameObject& createBox(GameObject& parent, const QString& name, const Box& box) {
    GameObject& object = createAt(parent, name, box.centre);
    object.localScale = box.size;
    return object;
}

void addCloth(GameObject& root) {
    GameObject& cloth = root.createChild("Cloth");
    cloth.layer = physics().layer(Layers::cloth);
    // The floor reaches one cushion width past the playing area on each side, so it also lies
    // under the cushions.
    auto floor = std::make_unique<dynamics::Floor>(dynamics::Vector(0, clothHeight, 0), halfLength + cushionWidth,
                                                   halfWidth + cushionWidth);
    floor->material = materialNamed("cloth");
    floor->spinFriction = setting<double>("table.cloth.spinFriction");
    cloth.add<Collider>().setShape(std::move(floor));
}

void addCushions(GameObject& root) {
    for (const Cushion& cushion : cushions()) {
        GameObject& board = root.createChild("Cushion");
        // Just the cushion goes on the board layer. The rail made below gets an ordinary collider
        // and no layer of its own.
        board.layer = physics().layer(Layers::board);
        auto& collider = board.add<BoardCollider>();
        collider.visibleMesh = cushionMesh(cushion);
        collider.material = materialNamed("cushion");
        root.createChild("Rail").add<Collider>().setMesh(railMesh(cushion), materialNamed("rail"));
    }
}

void addPockets(GameObject& root, PhysicsManager& physicsManager) {
    // One queue shared by the pockets, so balls from different holes line up in the same tray. The
    // shared pointer keeps it alive for as long as a pocket holds it.
    const auto tray = std::make_shared<Pocket::Queue>();
    for (const PocketHole& hole : pockets()) {
        // A ball touches this sphere just as its centre passes the hole's rim.
        GameObject& trigger = createAt(root, "PocketTrigger", hole.centre + Axis::up * ballRadius);
        // With a hole of radius 0.06 and a ball of 0.03 the sphere gets 0.03. The two touch when
        // their centres are 0.06 apart, which is the hole's radius. A hole must be wider than a
        // ball, or nothing is left of the sphere.
        trigger.add<Collider>().setShape(
            std::make_unique<dynamics::Trigger>(trigger.position(), hole.radius - ballRadius));
        auto& listener = trigger.add<PocketListener>();
        // The count before this listener is added, so ids run 0, 1, 2 in the order of `pockets()`.
        // Reading it after the `emplace_back` would shift them by one.
        listener.id = static_cast<int>(physicsManager.pocketListeners.size());
        listener.pocketTarget = createAt(trigger, "PocketTarget", hole.aimPoint);
        physicsManager.pocketListeners.emplace_back(listener);

        GameObject& run = createAt(root, "Pocket", hole.centre);
        // The nodes do not depend on the hole, so each pocket's run passes through the same
        // points.
        for (const Vec3& node : pocketRun()) createAt(run, "Node", node);
        auto& pocket = run.add<Pocket>();
        pocket.id = listener.id;
        pocket.queue = tray;
    }
}

void addBalls(GameObject& root, Table& table) {
    GameObject& bodies = root.createChild("BallBodies");
    table.ballsContainer = root.createChild("Balls");
    // Bodies and shown balls are created in the same pass, so a ball has the same index under both
    // parents and in `table.balls`. Id 0 gets the cue ball's layer.
    for (int id = 0; id < ballCount; ++id) {
        GameObject& bodyObject = bodies.createChild({});
        bodyObject.layer = physics().layer(id == 0 ? Layers::cueBall : Layers::ball);
        dynamics::Body& body = bodyObject.add<Rigidbody>().state;
        body.radius = ballRadius;
        body.material = materialNamed("ball");
        bodyObject.add<BallListener>();

        GameObject& shown = table.ballsContainer->createChild({});
        shown.localScale = Vec3(2 * ballRadius);
        table.balls.emplace_back(shown.add<Ball>());
    }

    auto& sorting = root.add<OctaroPoolBallsSortingManager>();
    sorting.balls = table.ballsContainer;
    sorting.BallsListener = bodies;
    sorting.physicsManager = table.physicsManager;
    sorting.ballsDistance = setting<float>("table.ballsDistance");
    sorting.cueBallPosition = createAt(root, "CueBallPosition", cueBallSpot);
    sorting.pyramidFirstBallPosition = createAt(root, "PyramidFirstBallPosition", rackApex);
    // `buildMatch` has to run before this, as it creates the manager looked up here.
    sorting.gameManager = scenes().find<BallPool::GameManager>();
    // Comes last, when the sorter has its balls, spacing and both spots.
    sorting.SortBalls();
}

} // namespace

Table buildTableBodies() {
    GameObject& root = scenes().create("TableBodies");
    auto& physicsManager = root.add<PhysicsManager>();
    physicsManager.ballMass = setting<float>("table.ballMass");
    physicsManager.ballMaxVelocity = setting<float>("table.ballMaxVelocity");
    physicsManager.ballMaxAngularVelocity = setting<float>("table.ballMaxAngularVelocity");
    physicsManager.clothSpace = createBox(root, "InPlay", inPlay);

    Table table;
    // Must be set before `addBalls`, which takes the manager from `table`.
    table.physicsManager = physicsManager;
    table.playingSurface = createBox(root, "PlayingSurface", playingSurface);
    table.breakArea = createBox(root, "BreakArea", breakArea);
    addCloth(root);
    addCushions(root);
    addPockets(root, physicsManager);
    addBalls(root, table);
    return table;
}

} // namespace korvi
