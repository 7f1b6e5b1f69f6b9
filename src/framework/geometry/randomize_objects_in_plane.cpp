/*
 * Fills a plane with randomly placed and turned copies of a template, once, when its object
 * starts. OnStart first checks its settings: a missing template ends it with an error, while a
 * missing count is replaced by a default.
 */
#include "framework/geometry/randomize_objects_in_plane.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

// Gives at least 5 copies, since no limit below 5 can be drawn, and at most 10.
constexpr Vec2 kDefaultCount{5, 10};
/// Half the side of the plane primitive.
constexpr float kReach = 5;

}  // namespace

void RandomizeObjectsInPlane::Describe(Fields<RandomizeObjectsInPlane>& fields) {
  fields.Add("ObjectsToCreate", &RandomizeObjectsInPlane::ObjectsToCreate);
  fields.Add("MinAndMaxCount", &RandomizeObjectsInPlane::MinAndMaxCount);
}

void RandomizeObjectsInPlane::OnStart() {
  if (!ObjectsToCreate) {
    Log::Error("LevelInitObjectsInPlane: failed to specify which object to create");
    return;
  }
  // Only the pair 0, 0 counts as unset; a range from 0 to 3 is used as it stands, and may yield no
  // copies.
  if (MinAndMaxCount == Vec2(0)) {
    Log::Warning("LevelInitObjectsInPlane: failed to specify MinAndMaxCount; using defaults!");
    MinAndMaxCount = kDefaultCount;
  }

  const Vec3 reach = Object().LocalScale() * kReach;
  // The limit is drawn anew for each copy, which favours counts near the minimum.
  for (float made = 0; made < Random::Float(MinAndMaxCount.x, MinAndMaxCount.y); ++made) {
    SceneObject& copy = Instantiate(*ObjectsToCreate, &Object());
    copy.SetLocalPosition({Random::Float(-reach.x, reach.x), Random::Float(-reach.y, reach.y), 0});
    copy.SetLocalRotation(Euler(0, 0, static_cast<float>(Random::Int(0, 360))));
  }
}

}  // namespace skyhook
