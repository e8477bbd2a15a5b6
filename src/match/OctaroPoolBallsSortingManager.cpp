/*
 * Numbers the balls by their order in the scene, pairs each with the listener at the same index
 * and puts it on its starting place. The resulting lists go to the physics manager and, if there
 * is one, the game manager, so that a ball's id is also its index there. `rackOffset` turns the
 * fixed rack table into distances.
 */
#include "match/OctaroPoolBallsSortingManager.h"

#include "match/GameManager.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"

namespace korvi {
namespace {

// Counted in steps, not lengths. Neighbours in a row differ by 2 in `lateral`, which keeps the
// half-ball shift between rows a whole number.
struct RackPlace {
    float row, lateral;
};

/// By ball id; the cue ball's is not used.
constexpr std::array<RackPlace, 16> rack{{{0, 0},
                                          {4, 4},
                                          {1, -1},
                                          {2, 2},
                                          {3, -3},
                                          {3, 1},
                                          {4, -4},
                                          {4, 0},
                                          {2, 0},
                                          {1, 1},
                                          {2, -2},
                                          {3, -1},
                                          {3, 3},
                                          {4, -2},
                                          {4, 2},
                                          {0, 0}}};

} // namespace

// Ball 8 at {2, 0} lies two rows behind the apex on the centre line; balls 11 and 5 at {3, -1} and
// {3, 1} lie two spacings apart. Because the exponents differ, the row gap does not scale evenly
// with `spacing`. An id outside the table throws.
Vec3 OctaroPoolBallsSortingManager::rackOffset(int ballId, float spacing) {
    // Not squares: these exponents draw the rows together until the diagonals all but touch.
    const auto rowSpacing = static_cast<float>(std::sqrt(std::pow(2.0 * spacing, 1.9) - std::pow(1.0 * spacing, 1.7)));
    const RackPlace place = rack.at(static_cast<std::size_t>(ballId));
    return {place.row * rowSpacing, 0, place.lateral * spacing};
}

void OctaroPoolBallsSortingManager::SortBalls() {
    Log::info("Balls sorted by OctaroPoolBallsSortingManager");
    std::vector<Handle<Ball>> sorted;
    physicsManager->ballsListener.clear();
    for (GameObject* child : balls->children()) {
        const Handle<Ball> ball = child->get<Ball>();
        const Handle<BallListener> listener = BallsListener->children().at(sorted.size())->get<BallListener>();
        // The count of balls handled so far is the next id, so the first child becomes the cue
        // ball and the ninth the black. The ball may be added to `sorted` only after its id has
        // been taken.
        const int id = static_cast<int>(sorted.size());
        listener->body = listener->object().get<Rigidbody>();
        listener->physicsManager = physicsManager;
        ball->listener = listener;
        ball->id = listener->id = id;
        child->name = listener->object().name = "Ball_" + QString::number(id);

        const float spacing = listener->body->radius() + ballsDistance;
        ball->setPosition(id == 0 ? cueBallPosition->position()
                                  : pyramidFirstBallPosition->position() + rackOffset(id, spacing));
        sorted.push_back(ball);
        physicsManager->ballsListener.push_back(listener);
    }
    if (gameManager) gameManager->balls = sorted;
}

} // namespace korvi
