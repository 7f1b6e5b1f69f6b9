#pragma once

#include <vector>

#include "engine/base/keyed.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh.h"

namespace skyhook {

/// Builds a wall of rough, flat-shaded facets that hangs from an edge and faces the camera.
class RockFace {
 public:
  /// A line down the wall. Seen from the camera, the wall lies to the right of the way along its ribs' starts.
  struct Rib {
    Vec3 start;
    Vec3 end;
  };

  struct Look {
    /// By the distance from the edge. Beyond the last key the wall is one plain band.
    Gradient colors;
    float facetSize = 5;

    /// How far the wall comes towards the camera for each unit down it.
    float slope = 0;
  };

  static Asset<Mesh> Build(const std::vector<Rib>& ribs, const Look& look, RandomGenerator& random);

 private:
  struct Corner {
    Vec3 position;
    float distance;
  };

  RockFace(const Look& look, RandomGenerator& random) : look_(look), random_(random) {}

  std::vector<Corner> CornersOf(const Rib& rib);
  void AddFacet(const Corner& a, const Corner& b, const Corner& c, bool plain);

  const Look& look_;
  RandomGenerator& random_;
  Asset<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace skyhook
