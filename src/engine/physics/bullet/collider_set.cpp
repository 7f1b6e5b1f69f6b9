/*
 * Keeps one part per collider in step with the scene and answers queries about them. `Add` and
 * `NoteChange` only note a collider; `CarryOutChanges` does the work through `Update`, which
 * either moves a part or takes it out and puts it in anew by `Leave` and `Enter`. Static solids
 * meet bodies in the world itself, the solid parts of bodies are also handed to their `Body`, and
 * triggers are gathered in `triggers_`. Changes and overlaps go by serial number rather than by
 * address, so that their order is repeatable.
 */
#include "engine/physics/bullet/collider_set.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/physics/bullet/body.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/shapes.h"

namespace skyhook::bullet {
namespace {

/// A static collider, which bodies meet. The proxies of triggers and of bodies' parts pair with nothing: only queries
/// look for them.
bool IsSolidByItself(const Part& part) { return !part.trigger && !part.body; }

/// Shows one of Bullet's query callbacks only the parts that pass a test.
template <class Callback>
struct Filtered : Callback {
  using Callback::Callback;

  // This replaces Bullet's check of groups and masks, which would hide the proxies that are there
  // for queries only.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Part* part = Part::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return part && !part->collider.IsDestroyed() && test(*part);
  }

  std::function<bool(const Part&)> test;
};

/// Tells `ray` where it enters the box `part`, if that is its nearest hit so far. Bullet's own test, which works by
/// approximation, misses a box as long as a level with one ray in five.
void CastAtBox(btCollisionWorld::ClosestRayResultCallback& ray, const Part& part, Vec3 reach) {
  const btTransform& pose = part.proxy.getWorldTransform();
  const btVector3 half = static_cast<const btBoxShape&>(*part.shape).getHalfExtentsWithMargin();
  const btVector3 from = pose.invXform(ray.m_rayFromWorld);
  const btVector3 way = ToBullet(reach) * pose.getBasis();

  float enter = -1;
  float leave = ray.m_closestHitFraction;
  btVector3 normal(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    // A ray along this pair of sides never crosses them: it misses if it runs outside, and
    // otherwise they set no limit.
    if (way[axis] == 0) {
      if (std::abs(from[axis]) > half[axis]) return;
      continue;
    }
    const float nearSide = way[axis] > 0 ? -1 : 1;
    // Crossings are shares of the ray: from -3 with a way of 4, a box of half size 1 is entered at
    // 0.5 and left at 1.
    const float crossing = (nearSide * half[axis] - from[axis]) / way[axis];
    leave = std::min(leave, (-nearSide * half[axis] - from[axis]) / way[axis]);
    if (crossing <= enter) continue;
    enter = crossing;
    normal.setZero();
    normal[axis] = nearSide;
  }
  // A ray that starts inside has its entry behind it and does not hit the box, and neither does
  // one that enters past the nearest hit so far.
  if (enter < 0 || enter > leave) return;
  btCollisionWorld::LocalRayResult hit(&part.proxy, nullptr, normal, enter);
  ray.addSingleResult(hit, /*normalInWorldSpace=*/false);
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  explicit OverlapCallback(const btCollisionObject& probeObject) : probe(probeObject) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Near misses come here too.
    if (point.getDistance() <= 0) {
      // Bullet may name the probe first or second. The map keeps a part once, however many points
      // touch.
      Part* part = Part::Of(*(a->getCollisionObject() == &probe ? b : a)->getCollisionObject());
      parts.emplace(part->serial, part);
    }
    return 0;
  }

  const btCollisionObject& probe;
  std::map<uint64_t, Part*> parts;
};

bool Passes(const Part& part, const QueryFilter& filter) {
  return filter.layers.Contains(part.collider.Object().GetLayer()) && (filter.triggers || !part.trigger) &&
         (!filter.accept || filter.accept(part.collider));
}

}  // namespace

ColliderSet::~ColliderSet() {
  for (auto& [collider, part] : parts_) Leave(part);
}

void ColliderSet::Add(Collider& collider) {
  parts_.try_emplace(&collider, collider, nextSerial_++);
  NoteChange(collider);
}

void ColliderSet::Remove(const Collider& collider) {
  const auto found = parts_.find(&collider);
  if (found == parts_.end()) return;
  Leave(found->second);
  // A change still waiting would otherwise point to a part that is gone.
  std::erase(changed_, PartOfSerial(found->second.serial, &found->second));
  parts_.erase(found);
}

void ColliderSet::NoteChange(const Collider& collider) {
  if (const auto found = parts_.find(&collider); found != parts_.end()) {
    changed_.emplace_back(found->second.serial, &found->second);
  }
}

// `body` must still be alive, as `Leave` calls it to remove each part. The parts are noted as
// changed, so that the next update gives them the body they belong to by then, if any.
void ColliderSet::Release(const Body& body) {
  PartsBySerial released;
  for (auto& [collider, part] : parts_) {
    if (part.body == &body) released.emplace(part.serial, &part);
  }
  for (const auto& [serial, part] : released) Leave(*part);
  changed_.insert(changed_.end(), released.begin(), released.end());
}

void ColliderSet::CarryOutChanges() {
  // In the order in which the parts were made, which is the same in every run. An update may note other changes.
  std::vector<PartOfSerial> changed = std::exchange(changed_, {});
  std::ranges::sort(changed);
  const auto [end, last] = std::ranges::unique(changed);
  changed.erase(end, last);
  for (const auto& [serial, part] : changed) Update(*part);
}

bool ColliderSet::TakeDisturbance() { return std::exchange(disturbed_, false); }

std::optional<RayHit> ColliderSet::Raycast(Vec3 origin, Vec3 reach, const QueryFilter& filter) {
  CarryOutChanges();
  Filtered<btCollisionWorld::ClosestRayResultCallback> ray(ToBullet(origin), ToBullet(origin + reach));
  // Boxes are cast here, during Bullet's own search, and then hidden from it by returning false. A
  // hit shortens `m_closestHitFraction`, so both tests compete for the nearest hit.
  ray.test = [&](const Part& part) {
    if (!Passes(part, filter)) return false;
    const bool isBox = std::holds_alternative<BoxGeometry>(part.geometry);
    if (isBox) CastAtBox(ray, part, reach);
    return !isBox;
  };
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return std::nullopt;

  const Vec3 travelled = reach * ray.m_closestHitFraction;
  return RayHit{Part::Of(*ray.m_collisionObject)->collider, origin + travelled,
                Normalized(FromBullet(ray.m_hitNormalWorld)), Length(travelled)};
}

std::vector<Collider*> ColliderSet::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
  CarryOutChanges();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, kNoRotation));

  std::vector<Collider*> colliders;
  for (const auto& [serial, part] : Overlapping(probe, [&](const Part& found) { return Passes(found, filter); })) {
    colliders.push_back(&part->collider);
  }
  return colliders;
}

std::vector<std::pair<Collider*, Collider*>> ColliderSet::TakeTriggerEntries() {
  // A visitor that stays inside is in the old set and reported no more; one that was missing in a
  // call and comes back is reported again.
  const std::set<PartPair> insideBefore = std::exchange(insideTriggers_, {});
  std::vector<std::pair<Collider*, Collider*>> entries;
  for (const auto& entry : triggers_) {
    Part& trigger = *entry.second;

    // That leaves out the trigger's own body, and for a static trigger all that is static.
    const auto isVisitor = [&](const Part& part) { return part.body != trigger.body; };
    for (const auto& [serial, visitor] : Overlapping(trigger.proxy, isVisitor)) {
      // Two triggers find each other twice. Ordering the serials, 7 and 3 becoming (3, 7), makes
      // that one pair and one entry.
      const PartPair pair = std::minmax(trigger.serial, serial);
      if (insideTriggers_.insert(pair).second && !insideBefore.contains(pair)) {
        entries.emplace_back(&trigger.collider, &visitor->collider);
      }
    }
  }
  return entries;
}

void ColliderSet::Update(Part& part) {
  const Collider& collider = part.collider;
  if (collider.IsDestroyed()) return Leave(part);

  const SceneObject& object = collider.Object();
  const btTransform pose = ToBullet(object.ToWorld(collider.Center()), object.Rotation());
  const Geometry geometry = collider.WorldGeometry();
  Body* body = findBody_(collider.AttachedBody());
  const bool onlyMoved = part.shape && IsSanePose(pose) && part.geometry == geometry &&
                         part.trigger == collider.IsTrigger() && part.body == body;
  if (onlyMoved) {
    part.proxy.setWorldTransform(pose);
    IsSolidByItself(part) ? world_.updateSingleAabb(&part.proxy) : world_.UpdateQueryBounds(part.proxy);
    if (body) body->UpdatePart(part);
    disturbed_ |= IsSolidByItself(part);
    return;
  }

  // `Leave` needs the old trigger flag and body, so the new ones are written after it. If no shape
  // can be made, the part stays out until its next change.
  Leave(part);
  if (IsSanePose(pose)) part.shape = MakeShape(geometry);
  if (!part.shape)
    return Log::Error("{}: the collider has no mesh, or its pose or size is not a number", object.Name());
  part.geometry = geometry;
  part.trigger = collider.IsTrigger();
  part.body = body;
  part.proxy.setWorldTransform(pose);
  Enter(part);
}

void ColliderSet::Enter(Part& part) {
  part.proxy.setCollisionShape(part.shape.get());
  part.proxy.forceActivationState(ISLAND_SLEEPING);
  const bool solidByItself = IsSolidByItself(part);
  world_.addCollisionObject(&part.proxy, solidByItself ? kFixedGroup : kQueryGroup, solidByItself ? kMovingGroup : 0);
  if (part.trigger) {
    triggers_.emplace(part.serial, &part);
  } else {
    // `AddPart` reads the shape and the proxy's pose, so both have to be in place by now.
    if (part.body) part.body->AddPart(part);
    disturbed_ = true;
  }
}

void ColliderSet::Leave(Part& part) {
  // Having a shape is the mark of being in the world, so a second call does nothing.
  if (!part.shape) return;
  world_.removeCollisionObject(&part.proxy);
  triggers_.erase(part.serial);
  // The body's compound holds a bare pointer to the shape, so the part goes from it before the
  // shape is freed.
  if (part.body) part.body->RemovePart(part);
  disturbed_ |= !part.trigger;
  part.body = nullptr;
  part.shape.reset();
}

ColliderSet::PartsBySerial ColliderSet::Overlapping(btCollisionObject& probe, const PartTest& test) {
  Filtered<OverlapCallback> overlap(probe);
  overlap.test = test;
  world_.contactTest(&probe, overlap);
  return std::move(overlap.parts);
}

}  // namespace skyhook::bullet
