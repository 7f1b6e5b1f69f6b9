#pragma once

#include "engine/base/maths.h"

namespace skyhook {

/// The world of the 2D bodies and colliders. It lies in the x-y plane, and has nothing to do with the 3D one.
namespace Physics2D {

inline constexpr Vec2 kDefaultGravity{0, -9.81f};

Vec2 Gravity();
void SetGravity(Vec2 gravity);

// For the engine's frame.

/// Starts an empty world with the default gravity.
void Reset();

/// Simulates one step, moves the objects of the bodies, and calls the contact and trigger hooks.
void Step();

}  // namespace Physics2D

void RegisterPhysics2D();

}  // namespace skyhook
