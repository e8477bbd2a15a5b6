#include "match/CircularTimeController.h"

#include "match/BallPoolPlayer.h"
#include "screens/AudioManager.h"

namespace korvi {
namespace {

struct Stage {
    float below;     // share of the turn that is left
    float blendRate; // per second, toward the stage's colour
};
constexpr std::array<Stage, 3> stages{{{0.97f, 2}, {0.55f, 5}, {0.3f, 1}}};
constexpr int freshTurn = -1;
constexpr int lastStage = stages.size() - 1;

int stageAt(float remaining) {
    int stage = lastStage;
    while (stage > freshTurn && remaining >= stages[stage].below) --stage;
    return stage;
}

} // namespace

void CircularTimeController::onStart() {
    timerAudioSource.clip = timerTickingAudio;
    timerAudioSource.loop = true;
    timerAudioSource.volume = AudioManager::CurrentSFXVolume();
}

void CircularTimeController::OnUpdateTime(float share) {
    const float remaining = 1 - share;
    const int stage = stageAt(remaining);
    const bool myTurn = BallPoolPlayer::mainPlayer()->myTurn;
    // The opponent's clock arrives in jumps, and may skip the fresh part of a turn.
    if (remaining > stages[0].below || (stage == 0 && !myTurn)) armSound();
    if (stage == lastStage) SetTimerTickSound(true);

    // One frame on this device's turn; the time between two received clocks on the opponent's.
    const auto elapsed = static_cast<float>(time().now() - std::exchange(lastRedraw_, time().now()));
    Ring& ring = myTurn ? slider1 : slider2;
    ring.color =
        stage == freshTurn ? Color(1) : korvi::mix(ring.color, timerColors[stage], stages[stage].blendRate * elapsed);
    ring.image.setColor(ring.color);
    ring.image.setExtra("Play", stage == lastStage && remaining > 0);
    ring.image.setFill(remaining);
    (myTurn ? slider2 : slider1).image.setFill(0);
}

void CircularTimeController::armSound() {
    CanPlayTimer = true;
    SetTimerTickSound(false);
}

void CircularTimeController::SetTimerTickSound(bool SetTo) {
    if (std::exchange(IsSoundPlaying, SetTo) == SetTo) return;
    if (!SetTo)
        timerAudioSource.stop();
    else if (std::exchange(CanPlayTimer, false))
        timerAudioSource.play();
}

} // namespace korvi
