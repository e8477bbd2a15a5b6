#pragma once

#include "platform/sound/Clip.h"

namespace korvi::platform {

/// Plays clips. Whether it is playing goes by the game's clock, so it is the same with or without a sound device.
/// Destroying it silences what `play` started.
class SoundSource {
public:
    SoundSource() = default;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    ~SoundSource() { stop(); }

    // Read when a sound starts.
    Clip clip = Clip::BallHit;
    float volume = 1; // clamped to 0..1
    bool loop = false;

    /// From the start, in place of what this source was playing.
    void play();
    /// On top of whatever is playing, and to its end.
    void playOnce(Clip once) const;
    void stop();
    bool isPlaying() const;

private:
    int voice_ = 0;
    double endTime_ = 0;
};

} // namespace korvi::platform
