#pragma once

#include "engine/scene/Camera.h"

namespace korvi {

/// Widens its object's camera on narrow screens.
class CameraFitToScreen : public Component {
public:
    Handle<Camera> cam;
    // Degrees.
    float camSizeMax = 45;
    float camSizeMin = 38.5f;
    /// The width over the height at which the view is widest.
    float screenRatioMin = 6.0f / 13;

private:
    void onCreate() override { cam = object().get<Camera>(); }
    void onStart() override {
        constexpr float degreesPerRatio = 54;
        const float wanted = camSizeMax + (screenRatioMin - display().aspect()) * degreesPerRatio;
        cam->fieldOfView = std::clamp(wanted, camSizeMin, camSizeMax);
    }
};

} // namespace korvi
