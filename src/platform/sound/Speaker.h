#pragma once

#include "platform/sound/Clip.h"

#include <memory>

namespace korvi::platform {

/// Where sounds go: an engine service. This one, which tests and tools get, is silent.
class Speaker {
public:
    static constexpr int noVoice = 0;

    virtual ~Speaker() = default;
    /// Gives a number that `stop` takes, even after the sound has ended.
    virtual int play(Clip, float /*volume*/, bool /*loop*/) { return noVoice; }
    virtual void stop(int /*voice*/) {}
};

/// The system's sound output, opened for the first sound. Silent when there is none.
std::shared_ptr<Speaker> makeDeviceSpeaker();

} // namespace korvi::platform
