/*
 * Helpers for vectors, angles in degrees and rotations, which give defined results where a
 * direction is too short to have one.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace korvi {
namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float negligibleSquare = 1e-10f;

float wrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (degrees >= 0) return degrees;
    return degrees > -1e-4f ? 0 : degrees + 360; // rounding must not turn 0 into 360
}

} // namespace

Quat mix(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, clamp01(fraction)));
}

// The short way round: 350 to 10 is a difference of -340, which becomes 20.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// The result is not wrapped: halfway from 350 to 10 is 360, and the end is 370.
float mixAngle(float from, float to, float fraction) { return from + deltaAngle(from, to) * clamp01(fraction); }

Vec3 normalized(Vec3 vector) {
    const float square = glm::dot(vector, vector);
    return square > negligibleSquare ? vector / std::sqrt(square) : Vec3(0);
}

Vec3 project(Vec3 vector, Vec3 onto) {
    const float square = glm::dot(onto, onto);
    return square > negligibleSquare ? onto * (glm::dot(vector, onto) / square) : Vec3(0);
}

// Neither vector needs unit length, and unlike an arc cosine this stays accurate near 0 and 180
// degrees.
float angleBetween(Vec3 first, Vec3 second) {
    return glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

bool nearlyEqual(Vec3 first, Vec3 second) { return glm::dot(first - second, first - second) < negligibleSquare; }

bool isFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

// The rightmost factor acts first: roll, then pitch, then yaw. `eulerAnglesOf` undoes exactly this
// order.
Quat euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 eulerAnglesOf(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = wrapDegrees(std::atan2(-axes[2].y, level));
    // Here yaw and roll turn about the same line, so yaw takes the whole turn and roll is 0.
    if (level < 1e-6) return {pitch, wrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0}; // straight up or down
    return {pitch, wrapDegrees(std::atan2(axes[2].x, axes[2].z)), wrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = normalized(forward);
    if (ahead == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = normalized(glm::cross(up, ahead));
    // `up` is parallel to `ahead` or too short, so another axis has to supply the sideways
    // direction.
    if (right == Vec3(0))
        right = std::abs(ahead.x) < 0.5f ? normalized(projectOnPlane(Axis::right, ahead)) : Axis::forward;
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

} // namespace korvi
