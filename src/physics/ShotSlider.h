#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// Shortens the cue in the power slider as it is pulled.
class ShotSlider : public Component {
    void onUpdate() override { cueSliderImage.setFill(1 - shotSlider.value()); }

    ui::Slider shotSlider{"cue.power"};
    ui::Picture cueSliderImage{"cue.powerCue"};
};

} // namespace korvi
