#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
// GLM leaves default-constructed values unset only without GLM_FORCE_CTOR_INIT, which the build defines.

namespace korvi {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};
};

inline float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The fraction is clamped to 0..1.
template <class T>
T mix(const T& from, const T& to, float fraction) {
    return from + (to - from) * clamp01(fraction);
}
/// Along the shorter arc.
Quat mix(const Quat& from, const Quat& to, float fraction);
/// The shorter turn from one angle to the other, in -180..180.
float deltaAngle(float from, float to);
float mixAngle(float from, float to, float fraction);

/// Zero for a vector that is (next to) zero.
Vec3 normalized(Vec3 vector);
/// Zero when `onto` is (next to) zero.
Vec3 project(Vec3 vector, Vec3 onto);
inline Vec3 projectOnPlane(Vec3 vector, Vec3 normal) { return vector - project(vector, normal); }
/// From 0 to 180.
float angleBetween(Vec3 first, Vec3 second);
/// The squared distance is below 1e-10.
bool nearlyEqual(Vec3 first, Vec3 second);
bool isFinite(Vec3 vector);

/// Turns about z, then x, then y.
Quat euler(Vec3 degrees);
/// The inverse of `euler`, each angle in 0..360.
Vec3 eulerAnglesOf(const Quat& rotation);
Quat lookRotation(Vec3 forward, Vec3 up = Axis::up);

} // namespace korvi
