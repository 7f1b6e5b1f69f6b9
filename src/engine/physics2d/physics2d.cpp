/*
 * Passes the engine's calls on to the current Box2D world, which also holds the gravity, and
 * registers the 2D components.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/base/log.h"
#include "engine/physics2d/box2d/world.h"
#include "engine/scene/component_registry.h"

namespace skyhook {
namespace Physics2D {

using box2d::World;

Vec2 Gravity() { return World::Current().gravity; }

void SetGravity(Vec2 gravity) {
  // The third component only serves the check. A refused value leaves the old gravity in force.
  if (IsSane(Vec3(gravity, 0))) {
    World::Current().gravity = gravity;
  } else {
    Log::Error("A 2D gravity that is not a number or out of range is ignored");
  }
}

void Reset() { World::Reset(); }
void Step() { World::Current().Step(); }

}  // namespace Physics2D

void RegisterPhysics2D() { RegisterComponents<Rigidbody2D, BoxCollider2D, CircleCollider2D>(); }

}  // namespace skyhook
