/*
 * Moves potted balls by hand: each sinks into the hole, rolls along the curve through the child
 * nodes and stops behind the ball ahead. The queue holds this pocket's balls with the one nearest
 * the curve's end first, and its order decides how far each may roll. Balls enter on a pocket hit
 * or from a restored record, and leave when they exit or are restored to the cloth.
 */
#include "physics/Pocket.h"

#include "physics/BallListener.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"
#include "physics/QuadraticCurve.h"

namespace korvi {
namespace {

constexpr float rollSpeed = 0.5f; // units per second
/// A ball stops at this share of its way.
constexpr float stopShare = 0.99f;
constexpr int sinkSteps = 50;
constexpr float sinkDepth = 3; // radii below the cloth

// The sinking and rolling routines end by themselves once this is false.
bool isHeld(const Handle<BallListener>& ball) { return ball && ball->pocket && ball->body->isKinematic(); }

} // namespace

void Pocket::onCreate() {
    physicsManager = scenes().find<PhysicsManager>();
    if (!physicsManager) return object().destroy();
    // The children's order sets the course of the curve, and length can be measured only when all
    // nodes are in.
    for (const GameObject* child : object().children()) nodes.push_back(child->position());
    length = QuadraticCurve::CalculateLength(nodes);

    listen(physicsManager->OnBallHitPocket, [this](BallListener& ball, PocketListener& pocket, bool) {
        if (pocket.id != id) return;
        ball.pocket = pocket;
        OnBallHit(ball);
    });
    listen(physicsManager->OnBallExitFromPocket,
           [this](BallListener& ball, PocketListener& pocket, BallExitType, bool) {
               if (pocket.id != id) return;
               remove(ball);
               closeUp();
           });
    listen(physicsManager->OnBallRestored, &Pocket::onBallRestored);
}

float Pocket::currentLength() const {
    return queue->empty() ? length : queue->back()->maxLength - 2 * queue->back()->ball->radius;
}

void Pocket::OnBallHit(BallListener& ball) {
    // A ball that hits the pocket again would otherwise be queued twice.
    remove(ball);
    ball.body->setKinematic(true);
    const auto roll = std::make_shared<BallRoll>(BallRoll{ball, currentLength()});
    queue->push_back(roll);
    roll->routine = start(RollTheBall(roll, true));
}

void Pocket::onBallRestored(BallListener& ball) {
    if (ball.pocketId != id && ball.pocketId != noPocket) return;
    remove(ball);
    if (ball.pocketId == id) {
        ball.pocket = physicsManager->pocketListeners.at(static_cast<std::size_t>(id));
        const float gap = glm::distance(ball.body->position(), pointAt(length));
        // Keeps recorded balls sorted by their distance from the curve's end: a gap of 0.04 goes
        // between 0.01 and 0.07.
        const auto behind = std::ranges::find_if(*queue, [&](const auto& roll) { return roll->recordedGap > gap; });
        queue->insert(behind, std::make_shared<BallRoll>(BallRoll{.ball = ball, .recordedGap = gap}));
        shareOutRun();
    }
    // The balls go straight to their resting places; a roll still under way would move them again.
    for (const auto& roll : *queue) {
        roll->routine.stop();
        roll->distance = stopShare * roll->maxLength;
        moveBall(*roll->ball, pointAt(roll->distance), false);
    }
}

void Pocket::remove(const BallListener& ball) {
    std::erase_if(*queue, [&](const auto& roll) {
        if (roll->ball.get() != &ball) return false;
        roll->routine.stop();
        return true;
    });
    shareOutRun();
}

// With a length of 1 and radii of 0.03, the balls may go as far as 1, 0.94 and 0.88.
void Pocket::shareOutRun() {
    float free = length;
    for (const auto& roll : *queue) {
        roll->maxLength = free;
        free -= 2 * roll->ball->radius;
    }
}

// A roll that is still running reads its new maxLength at its next step and needs no restart.
void Pocket::closeUp() {
    for (const auto& roll : *queue)
        if (!roll->routine.running()) roll->routine = start(RollTheBall(roll, false));
}

// The roll is taken by value, so it outlives its removal from the queue while the routine waits.
Routine Pocket::RollTheBall(std::shared_ptr<BallRoll> roll, bool sinksFirst) {
    co_await physicsStep();
    if (sinksFirst) co_await sink(roll->ball);
    while (isHeld(roll->ball)) {
        // The share falls below 0 when the queue is longer than the curve; such a ball stays at
        // the start.
        const float end = std::max(0.0f, stopShare * roll->maxLength);
        moveBall(*roll->ball, pointAt(std::min(roll->distance, end)), roll->distance > 0);
        if (roll->distance >= end) co_return;
        roll->distance = std::min(roll->distance + rollSpeed * Time::fixedStep, end);
        co_await physicsStep();
    }
}

Routine Pocket::sink(Handle<BallListener> ball) {
    const Vec3 from = ball->body->position();
    const Vec3 to = object().position() - Axis::up * sinkDepth * ball->radius;
    for (int step = 1; step <= sinkSteps && isHeld(ball); ++step) {
        // Halfway through, the ball has covered 87.5% of its level way but only 25% of its fall.
        const float share = static_cast<float>(step) / sinkSteps;
        Vec3 position = korvi::mix(from, to, 1 - std::pow(1 - share, 3.0f)); // over the hole early, to clear its rim
        position.y = mix(from.y, to.y, share * share);
        moveBall(*ball, position, true);
        co_await physicsStep();
    }
}

Vec3 Pocket::pointAt(float distance) const {
    return QuadraticCurve::CalculateValue(length > 0 ? clamp01(distance / length) : 0, nodes);
}

void Pocket::moveBall(BallListener& ball, Vec3 position, bool rolling) const {
    Rigidbody& body = *ball.body;
    // Rolling without slipping: a level way of one radius turns the ball by one radian. It needs
    // the old position, so it comes before setPosition.
    const Vec3 turn = glm::cross(Axis::up, position - body.position()) / ball.radius; // radians
    if (rolling)
        body.setRotation(glm::normalize(glm::angleAxis(glm::length(turn), normalized(turn)) * body.rotation()));
    body.setPosition(position);
    physicsManager->CallBallMove(ball.id, position, Vec3(0), Vec3(0));
}

} // namespace korvi
