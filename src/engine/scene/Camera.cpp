/*
 * Converts between world, viewport and screen points and supplies the matrices for drawing. Both
 * directions rest on `halfExtentAt`, so they stay inverse to each other with or without
 * perspective.
 */
#include "engine/scene/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace korvi {

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(display().width);
    const auto height = static_cast<float>(display().height);
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

// A rectangle half as wide as a 16:9 screen and of full height has an aspect of 8:9.
float Camera::aspect() const { return display().aspect() * rect.width / rect.height; }

// Depth counts only in perspective: at 90 degrees and depth 2, half the height is 2.
Vec2 Camera::halfExtentAt(float depth) const {
    const float half = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return {half * aspect(), half};
}

// The inverse of the object's placement, leaving out its scale, which must not distort the view.
Mat4 Camera::viewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
    // Any depth would do, as an orthographic view ignores it.
    const Vec2 half = halfExtentAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (world - object().position());
    const Vec2 half = halfExtentAt(local.z);
    // In perspective the extent is zero at the camera's own depth; such a point goes to the centre
    // instead of dividing by zero. Points behind the camera come out mirrored, with a negative z.
    const Vec2 viewport = half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f;
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, local.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 centred = Vec2(screenToViewportPoint(screen)) * 2.0f - 1.0f;
    return object().position() + object().rotation() * Vec3(centred * halfExtentAt(screen.z), screen.z);
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    // Two points under the same pixel, one unit of depth apart, give the direction, so
    // orthographic rays come out parallel.
    const Vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClip});
    return {origin, normalized(screenToWorldPoint({screen.x, screen.y, nearClip + 1}) - origin)};
}

} // namespace korvi
