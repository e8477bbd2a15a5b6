/*
 * Computes easing curves and plays them as a routine that advances by the game's frame time and is
 * resumed by the scheduler.
 */
#include "engine/core/Tween.h"

#include "engine/Engine.h"

#include <cmath>
#include <numbers>

namespace korvi {

float eased(Ease ease, float fraction) {
    constexpr float overshoot = 1.70158f; // OutBack passes its goal by a tenth
    const float rest = 1 - fraction;
    switch (ease) {
    case Ease::Linear: return fraction;
    case Ease::InQuad: return fraction * fraction;
    case Ease::OutQuad: return 1 - rest * rest;
    // The halves meet at 0.5, where both give 0.5.
    case Ease::InOutQuad: return fraction < 0.5f ? 2 * fraction * fraction : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * fraction)) / 2;
    case Ease::OutBack: return 1 - (overshoot + 1) * rest * rest * rest + overshoot * rest * rest;
    }
    return fraction;
}

Routine tween(float duration, Callback<float> apply, Ease ease, Callback<> onComplete) {
    // With a duration of 0.5 and frames of 0.2, `apply` gets the eased 0, 0.4 and 0.8, then 1. A
    // duration of zero skips the loop and finishes without waiting.
    for (float elapsed = 0; elapsed < duration;) {
        apply(eased(ease, elapsed / duration));
        co_await nextFrame();
        elapsed += time().delta();
    }
    apply(1);
    onComplete();
}

} // namespace korvi
