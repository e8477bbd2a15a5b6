#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// The base of a view of the turn clock.
class TimeController : public Component {
public:
    float maxPlayTime = 30; // seconds of one turn

    /// Takes the share of the turn that is used, and redraws when it has changed.
    void UpdateTime(float share) {
        if (std::exchange(time01, share) != share) OnUpdateTime(share);
    }
    virtual void SetTimerTickSound(bool state) = 0;

protected:
    virtual void OnUpdateTime(float share) = 0;

private:
    float time01 = 0;
};

} // namespace korvi
