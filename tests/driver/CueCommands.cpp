/*
 * Lets a test set up the table, strike the cue ball and read back the state of the cue. The
 * commands get the cue through `cueOnTable`, or through `readyCue` when the player must be able to
 * shoot, and both refuse by throwing, which ends the request with an error. `place` and `shoot`
 * check their arguments before they touch the game. The fields for "look" throw no refusal and are
 * left out when there is no cue.
 */
#include "driver/Driver.h"
#include "match/GameManager.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/InputOutput.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "physics/Turn.h"

namespace korvi::driver {
namespace {

ShotController& cueOnTable() {
    const auto cue = scenes().find<ShotController>();
    if (!cue) throw Refusal("there is no table");
    return *cue;
}

ShotController& readyCue() {
    ShotController& cue = cueOnTable();
    if (!cue.canShoot()) throw Refusal("the player cannot shoot now");
    return cue;
}

Vec2 pairOf(const Json& json) {
    std::vector<float> numbers;
    if (!fromJson(json, numbers) || numbers.size() != 2) throw Refusal("expected two numbers, not " + jsonText(json));
    return {numbers[0], numbers[1]};
}

/// As "pointer" takes it.
Json windowPoint(Vec3 world) {
    // The game's screen height counts from the bottom and the window's from the top: in a window
    // 720 high, 200 becomes 520.
    const Vec3 point = InputOutput::WorldToScreenPoint(world);
    return {point.x, static_cast<float>(display().height) - point.y};
}

const Command place("place", [](Driver&, const Json& request, Json&) {
    ShotController& cue = cueOnTable();
    const Json wanted = argument<Json>(request, "balls");
    if (!wanted.is_object()) throw Refusal("\"balls\" must map ids to places");
    if (cue.inMove || cue.physicsManager->isShotUnderWay()) throw Refusal("a shot is under way");

    // The places are gathered first and applied after the loop, so a refusal at the last ball
    // leaves the earlier ones where they were.
    std::vector<std::pair<Handle<Ball>, Vec3>> places;
    for (const auto& entry : wanted.items()) {
        bool isNumber = false;
        const auto id = QString::fromStdString(entry.key()).toUInt(&isNumber);
        if (!isNumber || id >= cue.gameManager->balls.size()) throw Refusal("there is no such ball");
        const Handle<Ball> ball = cue.gameManager->balls[id];
        const Vec2 point = pairOf(entry.value());
        // The pair lies in the plane of the cloth, so its second number becomes z, and the radius
        // as height rests the ball on the cloth.
        const Vec3 spot{point.x, ball->radius, point.y};
        if (!Geometry::SphereInCube(spot, 0, *cue.physicsManager->clothSpace)) throw Refusal("that is off the table");
        places.emplace_back(ball, spot);
    }
    for (const auto& [ball, spot] : places) cue.putOnTable(*ball, spot);
    // The cue ball may be among those moved, so the cue is lined up with it again.
    cue.addressCueBall();
});

/// Also takes "pitch", the cue's elevation in degrees.
const Command shoot("shoot", [](Driver&, const Json& request, Json&) {
    const auto yaw = argument<float>(request, "yaw");
    const auto power = argument<float>(request, "power");
    const Vec2 spin = request.contains("spin") ? pairOf(request["spin"]) : Vec2(0);
    if (power < 0 || power > 1) throw Refusal("power goes from 0 to 1");

    ShotController& cue = readyCue();
    cue.cuePivot->localRotation = euler({0, yaw, 0});
    cue.setElevation(jsonField<float>(request, "pitch"));
    // Spin longer than 1 is brought back to length 1 with its direction kept: {3, 4} becomes {0.6,
    // 0.8}, while {0.3, 0.4} is divided by 1 and stays.
    cue.SetCueTargetingPosition({spin / std::max(1.0f, glm::length(spin)), 0});
    cue.setPullBack(power);
    cue.addressCueBall();
    if (!cue.release()) throw Refusal("that is too soft for a shot");
});

const Command assist("assist", [](Driver&, const Json&, Json&) {
    ShotController& cue = readyCue();
    // The strike uses the shot computed here, so the order matters.
    cue.aiManager->CalculateAI();
    cue.strikeComputedShot();
});

/// Units a second, as struck; 0 before the first shot of the game.
float lastShotSpeed(const PhysicsManager& table) {
    // An impulse divided by the mass is a speed: a length of 3 on a mass of 0.5 gives 6.
    const auto impulse = table.replayManager.GetImpulse(table.replayManager.GetReplayDataCount() - 1);
    return impulse ? glm::length(impulse->impulse) / table.ballMass : 0;
}

const LookFields cueFields([](Driver&, Json& reply) {
    const auto cue = scenes().find<ShotController>();
    if (!cue) return;
    reply["canShoot"] = cue->canShoot();
    reply["lastShotSpeed"] = lastShotSpeed(*cue->physicsManager);
    reply["computedStrength"] = cue->computedStrength();
    reply["ballInHand"] = !Turn::modeIs(PlayMode::Replay) && Turn::hasBallInHand();
    const Vec3 tip = cue->cueDisplacement->localPosition / cue->cueBall->radius;
    // The pitch is the signed turn from 0, so 350 degrees reads as -10. The slider draws back
    // along negative z, so -0.2 out of 0.4 is a power of 0.5.
    reply["cue"] = {{"yaw", cue->cuePivot->localEulerAngles().y},
                    {"pitch", deltaAngle(0, cue->cueVertical->localEulerAngles().x)},
                    {"power", -cue->cueSlider->localPosition.z / cue->cueSlidingMaxDisplacement},
                    {"spin", {tip.x, tip.y}},
                    {"hand", cue->hand->activeSelf()},
                    {"ballAt", windowPoint(cue->cueBall->position())},
                    {"handAt", windowPoint(cue->hand->position())}};
});

} // namespace
} // namespace korvi::driver
