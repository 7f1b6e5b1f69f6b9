/*
 * Passes the public physics calls on to the current 3D world. Gravity and the numbers of a query
 * are checked first, so that a bad value is ignored or finds nothing. Registration is separate and
 * tells the engine which components and assets exist.
 */
#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/physics/bullet/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/component_registry.h"

namespace skyhook {
namespace Physics {

using bullet::World;

Vec3 Gravity() { return World::Current().Gravity(); }

void SetGravity(Vec3 gravity) {
  if (IsSane(gravity)) {
    World::Current().SetGravity(gravity);
  } else {
    Log::Error("A gravity that is not a number or out of range is ignored");
  }
}

void SetSleepThreshold(float energy) { World::Current().sleepThreshold = energy; }

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
  // The length of the direction drops out: (0, 0, 2) with a distance of 5 reaches (0, 0, 5). A
  // negative distance becomes 0 and finds nothing.
  const Vec3 reach = Normalized(direction) * Clamp(maxDistance, 0, kEndless);
  if (!IsSane(origin) || !IsSane(reach) || reach == kZero) return std::nullopt;
  return World::Current().Colliders().Raycast(origin, reach, filter);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
  // Written as a negation so that NaN, for which the comparison is false, is turned away too. A
  // radius of 0 passes.
  if (!IsSane(center) || !(radius >= 0)) return {};
  return World::Current().Colliders().OverlapSphere(center, Clamp(radius, 0, kEndless), filter);
}

void Reset() { World::Reset(); }
void Step() { World::Current().Step(); }

}  // namespace Physics

void RegisterPhysics() {
  RegisterComponents<Rigidbody, BoxCollider, SphereCollider, MeshCollider, HingeJoint>();
  RegisterDataAssets<PhysicsMaterial>();
}

}  // namespace skyhook
