/*
 * Assembles the cue from a finished table and a match: its settings, the chain of nodes that moves
 * it, the aiming aids, the computer player and the cameras. `buildCueRig` first copies the table's
 * and the match's handles into the `ShotController`, and the later steps read them from there. The
 * steps depend on each other: the aids need the pivot, the computer needs the physics and the
 * match, and the cameras need both the control type and the pivot. The pointer tracker comes into
 * being first but gets its camera near the end, once there is one.
 */
#include "app/table/CueRig.h"

#include "app/table/Table.h"
#include "engine/core/Settings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SphereRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/GameManager.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/InputOutput.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/ShotController.h"
#include "physics/ShotSlider.h"
#include "physics/TableLayout.h"
#include "physics/Targeting2DManager.h"

namespace korvi {
namespace {

constexpr float handSize = 0.13f;
constexpr Vec3 outOfSight{100, 0, 100};

/// A slow drag turns the cue a third as far as a middling one, for fine aim; a swipe turns it further.
Curve dragResponse() {
    constexpr float slow = 0.35f, fast = 1.5f, knee = 0.3f, far = 20;
    // The line goes on from the knee at the fast slope: 0.3 + (20 - 0.3) * 1.5 = 29.85.
    constexpr float farValue = knee + (far - knee) * fast;
    // The keys mirror each other about zero, so a drag to either side turns the cue equally far.
    // At the knee a drag of 0.3 gives just 0.3.
    return Curve({{-far, -farValue, fast, fast},
                  {-knee, -knee, fast, fast},
                  {0, 0, slow, slow},
                  {knee, knee, fast, fast},
                  {far, farValue, fast, fast}});
}

void setValues(ShotController& cue) {
    using Control = ShotController::CueControlType;
    using Skill = ShotController::AISkill;
    // Only the exact word "thirdPerson" selects that control; other text, a misspelling included,
    // gives first person. The skill below works likewise, with `High` for whatever is not
    // "normal".
    cue.cueControlType = setting<QString>("cue.control") == "thirdPerson" ? Control::ThirdPerson : Control::FirstPerson;
    cue.aISkill = setting<QString>("cue.computerSkill") == "normal" ? Skill::Normal : Skill::High;
    // `addCloth` puts the floor on this layer, so the two must keep naming the same one.
    cue.cueThirdPersonControlMask = physics().mask(Layers::cloth);
    cue.cueBallMaxVelocity = setting<float>("cue.maxVelocity");
    cue.cueBallJumpVelocity = setting<float>("cue.jumpVelocity");
    cue.ForceMultiplier = setting<float>("cue.forceMultiplier");
    cue.cueSlidingMaxDisplacement = setting<float>("cue.longestPullBack");
    cue.maxVertical = setting<float>("cue.highestElevation");
    cue.rotationSpeedCurve = dragResponse();

    // A drag across the same share of the screen does the same, whatever the screen's pixels.
    const Vec2 designUnitsPerPixel = Vec2(1280, 720) / Vec2(display().width, display().height);
    // The larger of the two ratios counts. On 1920 by 1080 both are 2/3, so 3 pixels weigh as much
    // as 2 design units; on 2560 by 1080 they are 1/2 and 2/3, and 2/3 is used.
    const auto perPixel = [&](const QString& name) {
        return setting<float>("cue.drag." + name) * std::max(designUnitsPerPixel.x, designUnitsPerPixel.y);
    };
    cue.mouseRotationSpeed3D = perPixel("mouseTurn");
    cue.rotationSpeed3D = perPixel(display().isMobile ? "touchTurnAndRaise" : "mouseRaise");
    cue.rotationSpeed2D = perPixel("aroundBall");
    cue.targetingDisplacementSpeed = perPixel("spin");
    cue.cueSlideSpeed = perPixel("pullBack");
}

// Each node is a child of the one before it: pivot, elevation, sideways shift, slide. A turn of
// the pivot therefore carries the rest along, and whatever hangs on the slider takes part in every
// motion.
void addRig(ShotController& cue) {
    cue.cuePivot = cue.object().createChild("CuePivot");
    // A position from `position()` becomes a local one here, which agrees as long as the cue's own
    // object stays at the origin, unturned and unscaled.
    cue.cuePivot->localPosition = cue.cueBall->object().position();
    cue.cuePivot->localRotation = lookRotation(Axis::right);
    cue.cueVertical = cue.cuePivot->createChild("CueVertical");
    cue.cueDisplacement = cue.cueVertical->createChild("CueDisplacement");
    cue.cueSlider = cue.cueDisplacement->createChild("CueSlider");
    // Hangs on the cue's object and not on the pivot, so turning the pivot does not move it.
    cue.cuePivotAfterShotPosition = cue.object().createChild("CueRest");
    cue.cuePivotAfterShotPosition->localPosition = outOfSight;
}

void addAids(ShotController& cue) {
    cue.ballChecker = cue.object().createChild("GhostBall");
    cue.ballChecker->localPosition = cue.cuePivot->localPosition;
    auto& ghost = cue.ballChecker->add<SphereRenderer>();
    ghost.radius = TableLayout::ballRadius;
    cue.ballCheckerRenderer = ghost;
    cue.cueBallSimpleLine = cue.object().createChild("CueBallLine").add<LineRenderer>();
    cue.targetBallSimpleLine = cue.object().createChild("TargetBallLine").add<LineRenderer>();

    cue.hand = cue.object().createChild("Hand");
    cue.hand->localPosition.y = TableLayout::ballRadius;
    cue.hand->localScale = Vec3(handSize);
    cue.hand->add<SpriteRenderer>();
    // Starts hidden; the renderer is already on it for `dressAids` to find later.
    cue.hand->setActive(false);
}

void addComputer(ShotController& cue) {
    auto& computer = scenes().create("Computer").add<OctaroPoolAIManager>();
    computer.shotController = cue;
    computer.gameManager = cue.gameManager;
    // `addPockets` creates the triggers side by side under one root, so the parent of the first
    // leads to the others. The table must have at least one pocket, since `front()` on an empty
    // list is undefined.
    computer.pockets = cue.physicsManager->pocketListeners.front()->object().parent();
    computer.cueBallPositionLerpTimeToMoveAcrossBoard = setting<float>("cue.computerCarrySeconds");
    computer.cueRotationLerpTimeForFullRotation = setting<float>("cue.computerTurnSeconds");
    cue.aiManager = computer;
}

} // namespace

ShotController& buildCueRig(const Table& table, BallPool::GameManager& match) {
    GameObject& controls = scenes().create("CueControls");
    auto& pointer = controls.add<InputOutput>();

    auto& cue = scenes().create("Cue").add<ShotController>();
    cue.physicsManager = table.physicsManager;
    cue.gameManager = match;
    cue.uiController = match.gameUIController;
    // The balls are ordered by id, and id 0 is the cue ball.
    cue.cueBall = table.balls.front();
    cue.clothSpace = table.playingSurface;
    cue.firstMoveSpace = table.breakArea;
    setValues(cue);
    addRig(cue);
    addAids(cue);
    addComputer(cue);
    buildCueCameras(cue);

    pointer._usedCamera = cue.cueCamera;
    cue.targeting2DManager = controls.add<Targeting2DManager>();
    cue.targeting2DManager->shotController = cue;
    controls.add<ShotSlider>();
    return cue;
}

} // namespace korvi
