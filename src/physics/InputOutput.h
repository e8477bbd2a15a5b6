#pragma once

#include "engine/scene/Camera.h"

namespace korvi {

/// `Stay` and `Move` occur with a mouse only. `Press` comes before each `PressAndStay` and `PressAndMove`.
enum class MouseState { Down, Stay, Move, Press, PressAndStay, PressAndMove, Up };

/// The table's pointer tracker: turns the mouse or the first finger into states, once a frame, and keeps its place
/// in the spaces of `usedCamera`. Screen values are pixels from the lower left; speeds are per second.
class InputOutput : public Component {
public:
    using OnMause = Event<MouseState>;

    Handle<Camera> _usedCamera;
    /// Treats the mouse as a finger whatever the device is.
    bool _isMobilePlatform = false;

    static inline Vec3 mouseScreenPosition{0};
    static inline Vec3 mouseScreenSpeed{0};
    static inline Vec3 mouseViewportPoint{0};
    /// From the screen's centre, from the lower left of the camera's view, and from the centre of that view.
    static inline Vec3 mouseScreenSymmetricalPosition{0};
    static inline Vec3 mouseScreenRelativePosition{0};
    static inline Vec3 mouseScreenRelativeSymmetricalPosition{0};
    static inline Vec3 mouseWordPosition{0};
    static inline Vec3 mouseWordSpeed{0};
    static inline Ray mouseWordRay;
    static inline bool isMobilePlatform = false;
    static inline Handle<Camera> usedCamera;
    static inline OnMause OnMouseState;

    static Vec3 mouseViewportSymmetricalPoint();
    static bool inUsedCameraScreen();
    static Vec3 WorldToScreenPoint(Vec3 world);
    /// In pixels, for a sphere of that world radius.
    static float WorldToScreenRadius(float radius, const Transform& sphere);

private:
    void onCreate() override;
    void onUpdate() override;
};

} // namespace korvi
