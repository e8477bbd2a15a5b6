#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// Draws the eye to the home screen's free coins: that button and the shop's swell and shrink in turn.
class HomeAdsManager : public Component {
public:
    float animateTime = 1; // seconds

    void OfferAd() { restart(pulsing, pulse()); }

private:
    Routine pulse();
    void setSwell(float swell);

    ui::Button adsButton{"home.freeCoins"};
    ui::Button upgradeButton{"home.shop"};
    RoutineHandle pulsing;
};

} // namespace korvi
