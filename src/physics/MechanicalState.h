#pragma once

#include "engine/math/Math.h"

#include <QString>

#include <optional>

namespace korvi {

inline constexpr int noPocket = -1;
/// Contact ids other than a ball's.
inline constexpr int cushionContact = -1;
inline constexpr int noContact = -2;

/// One ball at one moment of a shot: the unit of replays, and of correcting the opponent's copy of a shot.
struct MechanicalState {
    float time = 0; // seconds since the shot began
    int pocketId = 0;
    /// The ball's last contact, however long ago.
    int hitShapeId = 0;
    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 angularVelocity{0};

    /// Taken before or after the ball's run. A contact always leaves a ball with some motion.
    bool isAtRest() const { return pocketId == noPocket && velocity == Vec3(0) && angularVelocity == Vec3(0); }
    bool namesNewContact() const { return hitShapeId != noContact && !isAtRest(); }
    bool operator==(const MechanicalState&) const = default;

    /// As in "[1.235;-1;3;(0.5, 0.03, -1.2); z; z]".
    static QString StateToString(const MechanicalState& state);
    /// The empty text is the all-zero state. Empty when a field is missing, unreadable or not finite.
    static std::optional<MechanicalState> StateFromString(const QString& text);
};

} // namespace korvi
