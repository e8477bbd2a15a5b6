#pragma once

/// The names of the table's physics layers.
namespace korvi::Layers {

inline constexpr const char* cloth = "Cloth";
/// The cushions.
inline constexpr const char* board = "Board";
/// The object balls.
inline constexpr const char* ball = "Ball";
inline constexpr const char* cueBall = "CueBall";

} // namespace korvi::Layers
