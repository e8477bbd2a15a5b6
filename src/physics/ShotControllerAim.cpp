/*
 * Predicts where the aimed shot goes and draws it: a sphere cast looks for the first ball or
 * cushion, the ghost ball is placed, and one of three helpers draws the lines. The same pass hands
 * the impulse to the physics manager. The probes changed, cueChanged and ballChanged compare with
 * a stored copy and replace it when they report a difference, so asking uses up the change and a
 * second caller would miss it.
 */
#include "engine/render/LineRenderer.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/Geometry.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

using Geometry::flat;
using Geometry::heading;

constexpr Color legalGhost{1, 1, 1, 0.3f};
constexpr Color illegalGhost{1, 0, 0, 0.3f};
constexpr float reachInTableLengths = 1.2f;
constexpr float shortestLineShare = 0.2f;
constexpr float noticeableMoveInRadii = 0.1f;

} // namespace

void ShotController::TryCalculateShot(bool forceCalculate) {
    // Both are refreshed before the early return, because changed reads them through currentAim.
    shotPoint = cueDisplacement->position();
    force = pullBack() * ForceMultiplier;
    // A forced call skips changed and leaves oldAim as it was, so the next unforced call may
    // calculate again.
    if (!forceCalculate && !changed()) return;

    tragetBallListener = nullptr;
    targetBallSavedDirection = Vec3(0);
    targetBallSimpleLine->points.clear();

    const auto hit = physics().sphereCast(cueBall->position(), cueBallRadius, heading(cuePivot->forward()),
                                          clothSpace->scale().x * reachInTableLengths, boardLayer | ballLayer);
    if (hit) {
        // At contact the ball's centre lies one radius off the touched surface.
        ballChecker->setPosition(hit->point + hit->normal * cueBallRadius);
        // Kept for showMiss, which places the ghost at the distance of the last hit.
        cueBallCheckBallDistance = glm::distance(cueBall->position(), ballChecker->position());
        if (auto* target = hit->object->get<BallListener>())
            showBallHit(*hit, *target);
        else
            showCushionHit(*hit);
    } else {
        showMiss();
    }
    // A cushion counts as legal; a miss, or a ball for which FindException holds, turns the ghost
    // red.
    const bool legal = hit && !(tragetBallListener && aiManager->FindException(tragetBallListener->id));
    ballCheckerRenderer->material().color = legal ? legalGhost : illegalGhost;
    // The slider's forward includes the cue's elevation, whereas the cast above runs level.
    physicsManager->impulse = impulseAlong(cueSlider->forward());
}

/// Each ball's line is as long as its share of the speed.
void ShotController::showBallHit(const CastHit& hit, BallListener& target) {
    Log::info(QString("Ball checker radius:%1").arg(cueBallRadius));
    const auto line = [this](Vec3 direction, float share) {
        return direction * std::clamp(share, shortestLineShare, 1.0f) * lineLength;
    };
    const Vec3 ghost = ballChecker->position();
    const Vec3 targetPosition = target.body->position();
    const Vec3 tangent = glm::cross(Axis::up, heading(hit.normal));
    const float sideways = glm::dot(flat(cuePivot->forward()), tangent);
    // The cut is 0 for a full hit and nears 1 for a graze. At 0.3 the cue ball's line gets 0.3 of
    // lineLength and the target's 0.7; at 0 the cue ball's still gets the least share, 0.2.
    const float cut = std::abs(sideways);

    tragetBallListener = target;
    targetBallSavedDirection = normalized(targetPosition - ghost);
    cueBallSimpleLine->points = {cueBall->position(), ghost, ghost + line(sideways < 0 ? -tangent : tangent, cut)};
    targetBallSimpleLine->points = {targetPosition, targetPosition + line(targetBallSavedDirection, 1 - cut)};
}

void ShotController::showCushionHit(const CastHit& hit) {
    const Vec3 ghost = ballChecker->position();
    const Vec3 rebound = glm::reflect(flat(cuePivot->forward()), heading(hit.normal));
    cueBallSimpleLine->points = {cueBall->position(), ghost, ghost + rebound * lineLength};
}

void ShotController::showMiss() {
    ballChecker->setPosition(cueBall->position() + flat(cuePivot->forward()) * cueBallCheckBallDistance);
    cueBallSimpleLine->points = {cueBall->position(), ballChecker->position()};
}

void ShotController::HideAllLines() {
    cueBallSimpleLine->points.clear();
    targetBallSimpleLine->points.clear();
}

void ShotController::turnCueTo(Vec3 direction) {
    // A direction without a level part gives no heading to turn to, so the cue keeps its rotation.
    if (heading(direction) != Vec3(0)) cuePivot->setRotation(lookRotation(heading(direction)));
}

ShotController::Aim ShotController::currentAim() const {
    return {shotPoint, cueBall->position(), cueSlider->forward(), force};
}

void ShotController::RessetChanged() { oldAim = currentAim(); }

bool ShotController::changed() {
    const Aim aim = currentAim();
    const bool same = nearlyEqual(aim.shotPoint, oldAim.shotPoint) && aim.force == oldAim.force &&
                      nearlyEqual(aim.forward, oldAim.forward) &&
                      nearlyEqual(aim.cueBallPosition, oldAim.cueBallPosition);
    // While disabled, oldAim is left alone, so a change made meanwhile is still found after
    // enabling.
    if (!enabled() || same) return false;
    oldAim = aim;
    return true;
}

ShotController::Pose ShotController::currentPose() const {
    return {cuePivot->localEulerAngles().y, cueVertical->localEulerAngles().x, Vec2(cueDisplacement->localPosition),
            cueSlider->localPosition.z};
}

bool ShotController::cueChanged() {
    const Pose pose = currentPose();
    const bool same =
        pose.cuePivotLocalRotationY == sharedPose.cuePivotLocalRotationY &&
        pose.cueVerticalLocalRotationX == sharedPose.cueVerticalLocalRotationX &&
        nearlyEqual({pose.cueDisplacementLocalPositionXY, 0}, {sharedPose.cueDisplacementLocalPositionXY, 0}) &&
        pose.cueSliderLocalPositionZ == sharedPose.cueSliderLocalPositionZ;
    if (!same) sharedPose = pose;
    return !same;
}

bool ShotController::ballChanged() {
    // Measured from the last reported place, so slow creeping adds up until it exceeds a tenth of
    // the radius.
    if (glm::distance(cueBall->position(), chackPosition) <= noticeableMoveInRadii * cueBallRadius) return false;
    chackPosition = cueBall->position();
    return true;
}

} // namespace korvi
