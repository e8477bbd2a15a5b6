// The fields of "look" that tell of the balls.

#include "driver/Driver.h"
#include "physics/BallListener.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi::driver {
namespace {

// Without a table both fields are left out, so a reader can tell that from a table with no balls.
const LookFields ballFields([](Driver&, Json& reply) {
    const auto table = scenes().find<PhysicsManager>();
    if (!table) return;
    Json balls = Json::array();
    for (const auto& ball : table->ballsListener) {
        const Vec3 position = ball->body->position();
        balls.push_back({{"x", position.x}, {"y", position.y}, {"z", position.z}, {"pocket", ball->pocketId}});
    }
    reply["balls"] = std::move(balls);
    const auto cue = scenes().find<ShotController>();
    // Either sign of a shot is enough; the cue may be missing, so it is tested before its flag is
    // read.
    reply["moving"] = table->isShotUnderWay() || (cue && cue->inShot);
});

} // namespace
} // namespace korvi::driver
