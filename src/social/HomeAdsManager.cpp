/*
 * Swells one button while the other shrinks by the same share, along a sine wave that ends with
 * the animation time.
 */
#include "social/HomeAdsManager.h"

namespace korvi {
namespace {

constexpr float amplitude = 0.1f; // of the button's size
constexpr float pace = 20;        // radians a second

} // namespace

Routine HomeAdsManager::pulse() {
    for (float left = animateTime; left > 0;) {
        left -= time().delta();
        setSwell(amplitude * std::sin(pace * left));
        co_await nextFrame();
    }
    // The last frame can leave `left` below zero and the sine off zero, so both scales are put
    // back to 1.
    setSwell(0);
}

void HomeAdsManager::setSwell(float swell) {
    adsButton.setExtra("scale", 1 + swell);
    upgradeButton.setExtra("scale", 1 - swell);
}

} // namespace korvi
