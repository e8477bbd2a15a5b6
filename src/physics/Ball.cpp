/*
 * Shows and sounds a ball according to the states it is told of through `OnState`. The listener's
 * body leads: `followBody` copies its position and rotation to the object, and the shadow and
 * highlight are placed from the object. Contacts and pocket entries are recorded first and then
 * heard. The counts of contact sounds are shared by all balls, so the whole table keeps to one
 * limit for each kind.
 */
#include "physics/Ball.h"

#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "physics/Geometry.h"
#include "physics/PhysicsManager.h"
#include "screens/AudioManager.h"

namespace korvi {
namespace {

// In radii.
constexpr float blickHeight = 1.25f;
constexpr float shadowHeight = 0.1f;
constexpr float shadowShift = 0.4f; // for each unit of distance from the light

constexpr int maxContactSounds = 3;
/// Volume for each share of the top speed.
constexpr float contactLoudness = 2;
constexpr float pocketLoudness = 3;
constexpr float softestPocket = 0.3f;
constexpr double pocketSoundDelay = 0.2; // seconds that the ball falls

} // namespace

void Ball::onCreate() {
    // Without the network manager the ball switches itself off, and none of the setup below is
    // done.
    if (!NetworkManager::initialized) return setEnabled(false);
    // The counts are static and outlive a ball, so one left over from a sound cut short would use
    // up part of the limit.
    ballSoundsPlaying = boardSoundsPlaying = 0;
    ballSound.source.clip = ballHitBallClip;
    boardSound.source.clip = ballHitBoardClip;
    pocketSound.clip = ballHitPocketClip;
    radius = body().radius();
    body().setPosition(object().position());
    listen(physicsManager().OnStopping, &Ball::finishReplay);
}

void Ball::onUpdate() {
    if (physicsManager().inMove && !inPocket()) SetBallShadowAndBlickBlick();
}

PhysicsManager& Ball::physicsManager() const { return *listener->physicsManager; }

void Ball::setPosition(Vec3 position) {
    body().setPosition(position);
    object().setPosition(position);
}

bool Ball::inSpace() const { return Geometry::SphereInCube(position(), radius, *physicsManager().clothSpace); }

void Ball::OnState(BallState state) {
    switch (state) {
    case BallState::Non:
    case BallState::StartMove: break;
    case BallState::SetState:
        beginRecord();
        showShadowIfOnTable();
        break;
    case BallState::Move:
    case BallState::MoveInPocket: followBody(); break;
    case BallState::HitBall:
    case BallState::HitBoard:
        recordContact();
        playContact(state == BallState::HitBall ? ballSound : boardSound);
        break;
    case BallState::EnterInPocket:
        // Comes before the shadow, whose visibility depends on `inPocket()`, which this call may
        // set.
        recordPocketEntry();
        showShadowIfOnTable();
        playPocket();
        break;
    case BallState::ExitFromPocket: showShadowIfOnTable(); break;
    case BallState::EndMove:
        // Closing the record can move the ball to its rounded position, so the object is matched
        // to the body only afterwards.
        closeRecord();
        followBody();
        break;
    }
}

void Ball::followBody() {
    object().setPosition(position());
    object().setRotation(body().rotation());
    if (!inPocket()) SetBallShadowAndBlickBlick();
}

Vec3 Ball::CalculateBallBlickPosition() const { return object().position() + Axis::up * blickHeight * radius; }

Vec3 Ball::CalculateBallShadowPosition() const {
    const Vec3 shown = object().position();
    const Vec3 fromLight = lightCentre ? shown - lightCentre->position() : Vec3(0);
    // A ball of radius 0.5 that is 2 away from the light along x has its shadow 0.4 further out: 2
    // * 0.4 * 0.5. Without a light there is no shift.
    return Vec3(shown.x, shadowHeight * radius, shown.z) + fromLight * shadowShift * radius;
}

void Ball::SetBallShadowAndBlickBlick() {
    if (ballBlick && !OctaroPoolNetworkGameAdapter::is3DGraphics) ballBlick->setPosition(CalculateBallBlickPosition());
    if (ballShadow) ballShadow->setPosition(CalculateBallShadowPosition());
}

void Ball::showShadowIfOnTable() {
    SetBallShadowAndBlickBlick();
    if (ballShadow) ballShadow->setActive(!inPocket());
    if (ballBlick) ballBlick->setActive(!inPocket());
}

void Ball::playContact(ContactSound& sound) {
    if (sound.source.isPlaying() || sound.playingCount >= maxContactSounds || !physicsManager().inMove) return;
    // A quarter of the top speed gives 0.5, and from half of it on the loudness is 1.
    const float loudness = clamp01(contactLoudness * glm::length(listener->normalizedVelocity()));
    sound.source.volume = loudness * AudioManager::CurrentSFXVolume();
    sound.source.play();
    start(countWhilePlaying(&sound));
}

Routine Ball::countWhilePlaying(ContactSound* sound) {
    ++sound->playingCount;
    while (sound->source.isPlaying()) co_await nextFrame();
    --sound->playingCount;
}

void Ball::playPocket() {
    if (!physicsManager().inMove) return;
    // Taken before the delay, so that the speed on entering counts. A fifth of the top speed gives
    // 0.6; a tenth or less gives the floor of 0.3.
    const float loudness = std::clamp(pocketLoudness * glm::length(listener->normalizedVelocity()), softestPocket, 1.f);
    after(pocketSoundDelay, [this, loudness] {
        pocketSound.volume = loudness * AudioManager::CurrentSFXVolume();
        pocketSound.play();
    });
}

} // namespace korvi
