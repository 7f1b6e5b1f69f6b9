#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/timers/scene_object_collection.h"

namespace skyhook {

/// Lines up props along the path through its object's children, each a little out of place, turned and resized.
class CreateAlongLine : public Component {
 public:
  static void Describe(Fields<CreateAlongLine>& fields);

  /// Each prop comes from one of these.
  std::vector<Asset<SceneObjectCollection>> Gocs;
  /// The number of props on a straight path; a bend can add one.
  int TotalCount = 10;

 private:
  void OnStart() override;

  void PlaceAlong(const std::vector<Vec3>& waypoints, float spacing) const;
  void PlaceProp(Vec3 place, float spacing) const;
};

}  // namespace skyhook
