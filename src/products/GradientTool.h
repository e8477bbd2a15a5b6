#pragma once

#include "products/ProductUITool.h"

namespace korvi {

/// The colour picker for the 2D cloth: a hue from a band, blended toward white.
class GradientTool : public ProductUITool {
public:
    GradientTool();

    /// The hue last picked, before the blend.
    static inline Color color{1};
    static inline Event<Color> OnSelectColor;
    static void SetStartColor(Color startColor) { color = startColor; }

    Texture colorGradientTexture;
    float maxWhite = 1;

private:
    void onCreate() override;
    void pickHue(float position);
    void pickBlend(float amount);
    void announce() const;

    ui::Slider colorGradient{"shop.cloth.hue"};
    ui::Slider colorLerp{"shop.cloth.blend"};
    ui::Picture band{"shop.cloth.band"};
    float lerp = 0;
};

} // namespace korvi
