#include "engine/physics/bullet/simulation.h"

#include <algorithm>
#include <utility>

#include "engine/physics/bullet/body.h"
#include "engine/physics/bullet/convert.h"

namespace skyhook::bullet {
namespace {

// Parts begin to touch at the first gap and go on touching up to the second.
constexpr float kTouchGap = 0.005f;
constexpr float kReleaseGap = 0.04f;

/// A resting part sinks in this far, for boxes and pairs of spheres find their contacts only while they overlap.
constexpr float kRestingDepth = 0.002f;

/// The share of an overlap that one substep undoes.
constexpr float kOverlapRecovery = 0.5f;

/// A slower hit does not bounce, in units a second, so that a bouncy body comes to rest.
constexpr float kMinBounceSpeed = 1;

constexpr int kSolverIterations = 20;

/// Room is set aside for this many pairs of parts; more come from the heap. Bullet's own figure takes 4 MB.
constexpr int kPooledPairs = 128;

/// Surfaces whose normals agree less than this form a corner, not a seam.
constexpr float kMinSeamAlignment = 0.1f;

Part& PartOf(const btCollisionObject& object, int childIndex) {
  Part* fixed = Part::Of(object);
  return fixed ? *fixed : static_cast<Body*>(object.getUserPointer())->PartAt(childIndex);
}

btVector3 VelocityOf(const Part& part) {
  return part.body ? part.body->Native().getLinearVelocity() : btVector3(0, 0, 0);
}

btVector3 VelocityAt(const Part& part, const btVector3& point) {
  if (!part.body) return {0, 0, 0};
  const btRigidBody& body = part.body->Native();
  return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

}  // namespace

/// One of Bullet's contact points, seen from `own`, which is always part of a moving body.
struct Simulation::Point {
  btVector3 Normal() const { return native->m_normalWorldOnB * side; }
  btVector3& OnOwn() const { return side > 0 ? native->m_positionWorldOnA : native->m_positionWorldOnB; }
  btVector3 OnOther() const { return side > 0 ? native->m_positionWorldOnB : native->m_positionWorldOnA; }

  btManifoldPoint* native;
  Part* own;
  Part* other;
  bool otherIsFixed;
  float side;  ///< 1 when `own` is Bullet's body A, else -1
  btVector3 relativeVelocity;
};

btDefaultCollisionConstructionInfo SimulationTools::SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return pools;
}

Simulation::Simulation() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  setForceUpdateAllAabbs(false);
  btContactSolverInfo& info = getSolverInfo();
  info.m_numIterations = kSolverIterations;
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  info.m_restitutionVelocityThreshold = kMinBounceSpeed;
  info.m_linearSlop = kRestingDepth;

  // Every overlap is undone by moving the bodies apart, never by speeding them up.
  info.m_splitImpulsePenetrationThreshold = 0;
  info.m_erp2 = kOverlapRecovery;
}

void Simulation::UpdateQueryBounds(btCollisionObject& proxy) {
  const bool deferred = std::exchange(broadphase.m_deferedcollide, true);
  updateSingleAabb(&proxy);
  broadphase.m_deferedcollide = deferred;
}

Simulation::Touches Simulation::TakeTouches() {
  touchedLastStep_.clear();
  for (const auto& [pair, touch] : touches_) touchedLastStep_.push_back(pair);
  return std::exchange(touches_, {});
}

void Simulation::solveConstraints(btContactSolverInfo& info) {
  std::vector<Point> points = CollectPoints();
  SmoothSeams(points);
  for (const Point& point : points) ApplyMaterials(point, info);
  btDiscreteDynamicsWorld::solveConstraints(info);
  NoteTouches(points);
}

std::vector<Simulation::Point> Simulation::CollectPoints() {
  std::vector<Point> points;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      btManifoldPoint& native = manifold.getContactPoint(j);
      Part* own = &PartOf(a, native.m_index0);
      Part* other = &PartOf(b, native.m_index1);
      if (a.isStaticObject()) std::swap(own, other);
      points.push_back({&native, own, other, a.isStaticObject() || b.isStaticObject(),
                        a.isStaticObject() ? -1.0f : 1.0f, VelocityOf(*other) - VelocityOf(*own)});
    }
  }
  return points;
}

// Where two pieces of ground meet, the buried edge of one would trip a sliding part and make a glancing hit look like a
// hard one. A point on or under the plane of a deeper one therefore takes that one's normal.
void Simulation::SmoothSeams(std::vector<Point>& points) {
  std::ranges::stable_sort(points, {},
                           [](const Point& point) { return std::pair(point.own->serial, point.native->m_distance1); });
  auto deepest = points.begin();
  for (auto point = points.begin(); point != points.end(); ++point) {
    if (point->own != deepest->own) deepest = point;
    if (!point->otherIsFixed) continue;
    const auto cover = std::find_if(deepest, point, [&](const Point& deeper) {
      return deeper.otherIsFixed && deeper.Normal().dot(point->Normal()) > kMinSeamAlignment &&
             deeper.Normal().dot(point->OnOther() - deeper.OnOther()) <= kTouchGap;
    });
    if (cover == point) continue;
    point->native->m_normalWorldOnB = cover->Normal() * point->side;

    // Pushed anywhere but at its lowest point, a rolling ball would hop.
    if (std::holds_alternative<SphereGeometry>(point->own->geometry)) point->OnOwn() = cover->OnOwn();
  }
}

void Simulation::ApplyMaterials(const Point& point, const btContactSolverInfo& info) {
  const PhysicsMaterial& own = point.own->collider.GetMaterial();
  const PhysicsMaterial& other = point.other->collider.GetMaterial();
  btManifoldPoint& native = *point.native;
  native.m_combinedFriction = std::max(0.0f, (own.friction + other.friction) / 2);
  native.m_combinedRestitution = 0;

  // Bullet takes the gap that is still open out of a bounce. So a part bounces in the substep that would close the gap,
  // and then as if it were closed.
  const float bounciness = Clamp01((own.bounciness + other.bounciness) / 2);
  const btVector3 at = point.OnOther();
  const float approach = point.Normal().dot(VelocityAt(*point.other, at) - VelocityAt(*point.own, at));
  if (bounciness > 0 && approach > kMinBounceSpeed && approach * info.m_timeStep >= native.m_distance1) {
    native.m_combinedRestitution = bounciness;
    native.m_distance1 = std::min(native.m_distance1, -kRestingDepth);
  }
}

void Simulation::NoteTouches(const std::vector<Point>& points) {
  Touches now;
  for (const Point& point : points) {
    const bool ownIsOlder = point.own->serial < point.other->serial;
    const Part& older = ownIsOlder ? *point.own : *point.other;
    const Part& newer = ownIsOlder ? *point.other : *point.own;
    const PartPair pair(older.serial, newer.serial);

    // A fast part is braked before the gap has closed, so an impulse counts as a touch too.
    const bool begins = !std::ranges::binary_search(touchedLastStep_, pair);
    if (point.native->m_distance1 > (begins ? kTouchGap : kReleaseGap) && point.native->m_appliedImpulse <= 0) continue;

    const float sign = ownIsOlder ? 1 : -1;
    const Contact contact{older.collider, newer.collider, FromBullet(point.relativeVelocity) * sign, {}};
    Touch& touch = now.try_emplace(pair, Touch{contact, older.body, newer.body, begins}).first->second;
    touch.contact.points.push_back({FromBullet(point.OnOther()), FromBullet(point.Normal()) * sign});
  }
  touches_.merge(now);
}

}  // namespace skyhook::bullet
