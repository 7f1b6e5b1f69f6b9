#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/mesh.h"

namespace skyhook {

/// The faceted rock under a floor of thin blocks. It is only a face, as the camera never gets round it.
class Bedrock {
 public:
  /// `floor` runs from left to right, with the rock on its right hand.
  Bedrock(std::vector<Vec2> floor, RandomGenerator& random);

  Mesh MakeMesh(RandomGenerator& random) const;

  /// Points on the face that lie well away from its edges.
  std::vector<Vec3> Footholds() const;

 private:
  struct Corner {
    Vec3 position;
    float depth;  ///< 0 at the floor and 1 at the ragged underside
  };

  void AddCornersAlongFloor();
  void AddCornersBelowFloor(RandomGenerator& random);
  bool IsBelowFloor(Vec2 point) const;
  float DistanceToFloor(Vec2 point) const;

  std::vector<Vec2> floor_;
  std::vector<Corner> corners_;
};

}  // namespace skyhook
