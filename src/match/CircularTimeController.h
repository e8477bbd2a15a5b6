#pragma once

#include "engine/ui/Widgets.h"
#include "match/TimeController.h"
#include "platform/Sound.h"

namespace korvi {

/// Shows the turn clock as a ring round the portrait of the player to move, and ticks when time is short.
class CircularTimeController : public TimeController {
public:
    /// The three warning colours, in the order in which a turn reaches them.
    std::array<Color, 3> timerColors;
    platform::Clip timerTickingAudio{};

    /// The clip starts at most once a turn.
    void SetTimerTickSound(bool SetTo) override;
    bool IsSoundPlaying = false;

private:
    struct Ring {
        explicit Ring(const QString& name) : image(name) {}

        ui::Picture image;
        Color color{1};
    };

    void onStart() override;
    void OnUpdateTime(float share) override;
    void armSound();

    Ring slider1{"hud.me.timer"};
    Ring slider2{"hud.opponent.timer"};
    platform::SoundSource timerAudioSource;
    bool CanPlayTimer = false;
    double lastRedraw_ = 0;
};

} // namespace korvi
