#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace korvi {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };

/// Maps a fraction of the time to a fraction of the way.
float eased(Ease ease, float fraction);

/// Calls `apply` once a frame with the eased fraction, ending on exactly 1, and then `onComplete`.
/// Start it or await it like any routine: `start(tween(0.5f, bind([this](float t) { ... })))`.
Routine tween(float duration, Callback<float> apply, Ease ease = Ease::OutQuad, Callback<> onComplete = {});

} // namespace korvi
