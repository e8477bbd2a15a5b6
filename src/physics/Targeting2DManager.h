#pragma once

#include "physics/KnobPad.h"

namespace korvi {

class ShotController;

/// The spin pad: sets where the cue tip meets the cue ball.
class Targeting2DManager : public KnobPad {
public:
    Targeting2DManager() : KnobPad("cue.spinPad") {}

    Handle<ShotController> shotController;

    void SetCuePosition(Vec3 normalizedPosition);

private:
    void onPressed() override;
    void onHeld(MouseState state) override;
    void onReleased() override;
};

} // namespace korvi
