#pragma once

#include <vector>

#include "combat/ground/rock_face.h"
#include "engine/scene/component.h"

namespace skyhook {

// What makes a place of the bare crust. None of it can be run into, and it looks the same in every game.

/// Fills in the rock behind its object's chain: below a floor, above a roof, around a cave and within an island. Floors
/// and roofs must not overhang, and an island has to be convex.
class CrustBedrock : public Component {
 public:
  static void Describe(Fields<CrustBedrock>& fields) { fields.Add("colors", &CrustBedrock::colors); }

  /// By the distance from the crust.
  Gradient colors;

 private:
  void OnStart() override;
};

/// Strews props over the gentle stretches of its object's chain, behind the plane of flight.
class CrustScatter : public Component {
 public:
  static void Describe(Fields<CrustScatter>& fields);

  std::vector<Ref<SceneObject>> props;

  /// Hangs them from the roof rather than standing them on the floor.
  bool hanging = false;

  // Ranges that each prop draws from.
  Vec2 spacing{5, 14};
  Vec2 depth{3, 4.6f};
  Vec2 scale{0.7f, 1.3f};
  int seed = 0;

 private:
  void OnStart() override;
};

/// A range of mountains that runs to the right from its object.
class DistantRidge : public Component {
 public:
  static void Describe(Fields<DistantRidge>& fields);

  float length = 800;

  /// Of the highest peaks above the object.
  float height = 20;
  float facetSize = 12;

  /// 0 makes it a sheer wall.
  float slope = 0.5f;

  /// By the distance below the crest.
  Gradient colors;
  int seed = 0;

 private:
  void OnStart() override;
};

}  // namespace skyhook
