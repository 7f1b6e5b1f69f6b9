/*
 * Traces the outline that meshes show to an object in their midst, and rebuilds it from 2D
 * circles. Generate gives the meshes temporary 3D colliders, Sweep casts rays at them all the way
 * round the z axis and adds a circle at each hit, and the temporary colliders are then removed.
 * The object's existing children are destroyed first, so nothing worth keeping should hang below
 * it.
 */
#include "framework/geometry/generate_circle_colliders.h"

#include <algorithm>

#include "engine/graphics/editor_drawing.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/collider2d.h"

namespace skyhook {
namespace {

/// A little over a full turn, so that the ring closes.
constexpr float kSweepDegrees = 361;
/// Ends the sweep even when the circles have no size.
constexpr float kFinestStepDegrees = 0.05f;

}  // namespace

void GenerateCircleColliders::Describe(Fields<GenerateCircleColliders>& fields) {
  fields.Add("MeshHoldersToConsider", &GenerateCircleColliders::MeshHoldersToConsider);
  fields.Add("MaxRegard", &GenerateCircleColliders::MaxRegard);
  fields.Add("CircleRadius", &GenerateCircleColliders::CircleRadius);
  fields.Add("OverlapFraction", &GenerateCircleColliders::OverlapFraction);
  fields.Add("BurialFraction", &GenerateCircleColliders::BurialFraction);
}

SceneObject& GenerateCircleColliders::Generate() {
  for (SceneObject* child : Object().Children()) Destroy(*child);
  SceneObject& holder = Object().CreateChild("Collider2DHolder");

  std::vector<Collider*> surfaces;
  for (const Ref<MeshRenderer>& mesh : MeshHoldersToConsider) {
    // Adds a collider of its own even where the mesh's object has one, so that the clean-up
    // removes only what was made here.
    if (mesh) surfaces.push_back(&mesh->Object().AddComponent<MeshCollider>());
  }
  Sweep(surfaces, holder);
  for (Collider* surface : surfaces) {
    surface->SetEnabled(false);  // or it would be solid for the rest of the frame
    Destroy(*surface);
  }
  return holder;
}

void GenerateCircleColliders::Sweep(const std::vector<Collider*>& surfaces, SceneObject& holder) const {
  QueryFilter filter;
  // Rays pass through everything but the temporary colliders, so other objects nearby leave no
  // circles.
  filter.accept = [&](const Collider& collider) { return std::ranges::count(surfaces, &collider) > 0; };

  for (float angle = 0; angle < kSweepDegrees;) {
    const auto hit = Physics::Raycast(Object().Position(), Euler(0, 0, angle) * kUp, MaxRegard, filter);
    if (hit) {
      auto& circle = holder.AddComponent<CircleCollider2D>();
      circle.SetRadius(CircleRadius);
      // Moves the centre from the hit point to behind the surface: with a radius of 1 and a burial
      // of 0.9, the circle stands out by 0.1.
      circle.SetOffset(holder.ToLocal(hit->point - hit->normal * CircleRadius * BurialFraction));
    }
    // The angle that spans the wanted gap at the distance of the hit, so circles stay about evenly
    // spaced: a gap of 0.6 takes 3.4 degrees at distance 10, but 16.7 at distance 2. A miss steps
    // as if the surface lay at MaxRegard.
    const float step = std::atan2(CircleRadius * OverlapFraction, hit ? hit->distance : MaxRegard);
    angle += std::max(Degrees(step), kFinestStepDegrees);
  }
}

void GenerateCircleColliders::OnDrawEditor() { EditorDrawing::WireSphere(Object().Position(), MaxRegard, kWhite); }

}  // namespace skyhook
