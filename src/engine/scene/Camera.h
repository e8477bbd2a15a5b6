#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Looks along its object's forward axis. Screen points are pixels from the window's lower left, viewport
/// points are fractions of this camera's rectangle, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 1; // half the height of the view, in world units
    float fieldOfView = 45;     // vertical, in degrees
    float nearClip = 0.02f;
    float farClip = 50;
    Rect rect{0, 0, 1, 1}; // fractions of the screen
    /// Otherwise a `CameraView` shows it.
    bool drawsToWindow = true;

    Rect pixelRect() const;
    float aspect() const;
    Mat4 viewMatrix() const;
    /// To OpenGL's clip space.
    Mat4 projectionMatrix() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vec3 screen) const;

private:
    Vec2 halfExtentAt(float depth) const;
};

} // namespace korvi
