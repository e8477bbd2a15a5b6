#include "products/GradientTool.h"

#include "products/ProductType.h"

namespace korvi {
namespace {

Color colorAt(const QImage& image, int x) {
    const QColor pixel = image.pixelColor(std::clamp(x, 0, image.width() - 1), image.height() - 1);
    return {pixel.redF(), pixel.greenF(), pixel.blueF(), pixel.alphaF()};
}

/// Between the two nearest pixels of the picture's lowest row; `position` runs from 0 to 1.
Color sampleBand(const QImage& band, float position) {
    const float x = position * static_cast<float>(band.width()) - 0.5f;
    const int left = static_cast<int>(std::floor(x));
    return korvi::mix(colorAt(band, left), colorAt(band, left + 1), x - std::floor(x));
}

} // namespace

GradientTool::GradientTool() : ProductUITool(Category::table2D, "shop.cloth") {}

void GradientTool::onCreate() {
    band.setTexture(colorGradientTexture);
    listen(colorGradient.onValueChanged, &GradientTool::pickHue);
    listen(colorLerp.onValueChanged, &GradientTool::pickBlend);
}

void GradientTool::pickHue(float position) {
    if (!OnSelectColor.hasSubscribers()) return;
    color = sampleBand(colorGradientTexture.image(), position);
    announce();
}

void GradientTool::pickBlend(float amount) {
    if (!OnSelectColor.hasSubscribers()) return;
    lerp = clamp01(amount * maxWhite);
    announce();
}

void GradientTool::announce() const { OnSelectColor.raise(korvi::mix(color, Color{1}, lerp)); }

} // namespace korvi
