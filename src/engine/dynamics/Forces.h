#pragma once

#include "engine/dynamics/Obstacle.h"

/// What changes a ball's motion between impacts.
namespace korvi::dynamics {

void applyStrokes(Body& body);
void applyDrag(Body& body, double duration);
void limitSpin(Body& body);

bool liesOn(const Body& body, const Floor& floor);
/// Turns sliding into rolling, and brakes a spin about the vertical.
void applyFloorFriction(Body& body, const Floor& floor, double gravity, double duration);

void turn(Body& body, double duration);

} // namespace korvi::dynamics
