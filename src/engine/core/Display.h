#pragma once

#include "engine/math/Math.h"

namespace korvi {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The screen as the game sees it, and what the game asks of it.
struct Display {
    int width = 1280; // pixels
    int height = 720;
    Rect safeArea{0, 0, 1280, 720};
    Orientation orientation = Orientation::LandscapeLeft;
    /// A phone, or a desktop started with `--touch`.
    bool isMobile = false;

    bool neverSleep = false;
    /// While set, no camera draws to the window: what the scene is to show is still being settled.
    bool sceneryHeld = false;
    int targetFrameRate = 60;
    int qualityLevel = 3;

    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace korvi
