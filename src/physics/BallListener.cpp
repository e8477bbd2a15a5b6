/*
 * Turns what the physics engine reports of a ball's body into calls on the `PhysicsManager`.
 * Collision and trigger events pass only when `reportsOwnContacts` allows it; otherwise the
 * contact methods are called from outside, with contacts read from received states. They do
 * nothing for a kinematic body, which is how a potted ball is marked.
 */
#include "physics/BallListener.h"

#include "match/BallPoolGameLogic.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"
#include "physics/PocketListener.h"

namespace korvi {

void BallListener::onCreate() {
    radius = body->radius();
    Log::info(QString("Ball id: %1\t Radius: %2").arg(id).arg(radius));
    inMove = physicsManager->inMove;
    listen(body->onCollision, &BallListener::onCollision);
    listen(body->onTriggerEnter, &BallListener::onTriggerEnter);
    listen(body->onTriggerExit, &BallListener::onTriggerExit);
}

void BallListener::onPhysicsStep() {
    const bool wasInMove = std::exchange(inMove, physicsManager->inMove);
    // The first step after the table stops still passes, with `wasInMove` true and `inMove` false,
    // so that the body is put to sleep once.
    if ((!inMove && !wasInMove) || body->isKinematic()) return;
    if (!inMove)
        body->sleep();
    else if (!body->isSleeping())
        physicsManager->CallBallMove(id, body->position(), body->velocity(), body->angularVelocity());
}

Vec3 BallListener::normalizedVelocity() const { return body->velocity() / physicsManager->ballMaxVelocity; }

bool BallListener::reportsOwnContacts() const {
    return BallPoolGameLogic::playMode != PlayMode::Replay && !BallPoolGameLogic::controlFromNetwork();
}

void BallListener::onCollision(GameObject& other) {
    if (reportsOwnContacts()) {
        if (auto* ball = other.get<BallListener>()) OnHitBall(*ball);
    } else if (id == 0) {
        Log::info("<color=red>Returned Without calling on hit ball</color>");
    }
}

void BallListener::onTriggerEnter(GameObject& other) {
    if (auto* entered = other.get<PocketListener>(); entered && reportsOwnContacts()) OnEnterPocket(*entered);
}

void BallListener::onTriggerExit(GameObject& other) {
    if (reportsOwnContacts()) {
        // A cushion hit counts when the ball leaves the board's trigger, not when it enters.
        if (other.layer == physics().layer(Layers::board)) OnHitBoard();
    } else if (id == 0) {
        Log::info("Returned Without calling on hit ball");
    }
}

void BallListener::OnHitBall(BallListener& ball) {
    if (body->isKinematic()) return;
    // Both fields are set before the report, because the ball's state text is written from them.
    pocketId = noPocket;
    hitShapeId = ball.id;
    physicsManager->CallBallHitBall(*this, ball, true);
}

void BallListener::OnHitBoard() {
    if (body->isKinematic()) return;
    pocketId = noPocket;
    hitShapeId = cushionContact;
    physicsManager->CallBallHitBoard(*this, true);
}

void BallListener::OnEnterPocket(PocketListener& entered) {
    if (body->isKinematic()) return;
    // Set before the report: from here on a second pocket trigger or a late contact is turned away
    // by the check above.
    body->setKinematic(true);
    pocketId = entered.id;
    hitShapeId = noContact;
    Log::info(QString::number(id) + " OnEnterPocket");
    physicsManager->CallOnBallHitPocket(*this, entered, true);
}

} // namespace korvi
