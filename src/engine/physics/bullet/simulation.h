#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <vector>

#include "engine/physics/bullet/part.h"
#include "engine/physics/contact.h"

namespace skyhook::bullet {

/// Two parts that touched during a step, as the older one saw it when they first did.
struct Touch {
  Contact contact;
  Body* ownBody;
  Body* otherBody;
  bool begins;
};

/// What Bullet's world needs to be built from.
struct SimulationTools {
  static btDefaultCollisionConstructionInfo SmallPools();

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with the contacts put right before they are solved and noted afterwards.
class Simulation : private SimulationTools, public btDiscreteDynamicsWorld {
 public:
  using Touches = std::map<PartPair, Touch>;

  Simulation();

  void Substep(float seconds) { stepSimulation(seconds, /*maxSubSteps=*/0); }

  /// Moves the bounds of `proxy`, which pairs with nothing, as the proxies that only queries look for do, without the
  /// search for pairs that the broadphase would start at once and that could find none.
  void UpdateQueryBounds(btCollisionObject& proxy);

  /// Ends a step: all that has touched in its substeps.
  Touches TakeTouches();

 private:
  struct Point;

  void solveConstraints(btContactSolverInfo& info) override;
  std::vector<Point> CollectPoints();
  static void SmoothSeams(std::vector<Point>& points);
  static void ApplyMaterials(const Point& point, const btContactSolverInfo& info);
  void NoteTouches(const std::vector<Point>& points);

  Touches touches_;
  std::vector<PartPair> touchedLastStep_;  ///< sorted
};

}  // namespace skyhook::bullet
