#include "framework/geometry/create_along_line.h"

#include "engine/base/random.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

/// How far a prop strays from its place, as a share of the spacing.
constexpr float kScatter = 0.4f;
/// How far its scale strays either side of 1.
constexpr float kVariance = 0.2f;
/// In spacings; without it, rounding would drop the prop at the very end of a path.
constexpr float kRounding = 1e-4f;

float PathLength(const std::vector<Vec3>& waypoints) {
  float length = 0;
  for (size_t i = 1; i < waypoints.size(); ++i) length += Distance(waypoints[i - 1], waypoints[i]);
  return length;
}

}  // namespace

void CreateAlongLine::Describe(Fields<CreateAlongLine>& fields) {
  fields.Add("Gocs", &CreateAlongLine::Gocs);
  fields.Add("TotalCount", &CreateAlongLine::TotalCount);
}

void CreateAlongLine::OnStart() {
  std::vector<Vec3> waypoints;
  for (const SceneObject* child : Object().Children()) waypoints.push_back(child->Position());
  const float length = PathLength(waypoints);
  if (TotalCount <= 0 || length == 0 || Gocs.empty()) return;

  if (TotalCount == 1) {
    PlaceProp(waypoints.front(), 0);
  } else {
    PlaceAlong(waypoints, length / static_cast<float>(TotalCount - 1));
  }
}

void CreateAlongLine::PlaceAlong(const std::vector<Vec3>& waypoints, float spacing) const {
  // The first prop after a bend stands as far beyond it as the last one stood short of it.
  float carry = 0;
  for (size_t i = 1; i < waypoints.size(); ++i) {
    const Vec3 segment = waypoints[i] - waypoints[i - 1];
    const float gaps = std::floor(Length(segment) / spacing + kRounding);
    for (float gap = 0; gap <= gaps; ++gap) {
      PlaceProp(waypoints[i - 1] + Normalized(segment) * (carry + gap * spacing), spacing);
    }
    carry = Length(segment) - gaps * spacing;
  }
}

void CreateAlongLine::PlaceProp(Vec3 place, float spacing) const {
  const Asset<SceneObjectCollection>& collection = Random::Pick(Gocs);
  const SceneObject* original = collection ? collection->PickNextShuffled() : nullptr;
  if (!original) return;

  const Vec3 stray{Random::Float(-spacing, spacing), 0, Random::Float(-spacing, spacing)};
  SceneObject& prop = Instantiate(*original, place + stray * kScatter, original->Rotation());
  prop.SetLocalScale(prop.LocalScale() * collection->MasterScaling * Random::Float(1 - kVariance, 1 + kVariance));
  prop.SetRotation(AngleAxis(Random::Float(0, 360), kUp) * prop.Rotation());
}

}  // namespace skyhook
