#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// A target. It brings in its template to be shot at, and its end can switch other parts of the level on and off.
class GroundCrustMissionItem : public Component {
 public:
  static void Describe(Fields<GroundCrustMissionItem>& fields);

  /// Carries the colliders, and the `AwardScore` components on its top object.
  Ref<SceneObject> Template;

  /// Left behind, if there is one.
  Ref<SceneObject> Rubble;
  float InitialLife = 10;

  // Applied when the item is disabled or destroyed.
  std::vector<Ref<SceneObject>> EnableOnDeactivate;
  std::vector<Ref<SceneObject>> DisableOnDeactivate;
  std::vector<Ref<SceneObject>> DestroyOnDeactivate;

 private:
  void OnPlaced() override;
  void OnStart() override;
  void OnDisable() override;

  void Die(const SceneObject& instance);
};

enum class GizmoAppearance { STICK, CUBE, SPHERE, DIAMOND };
ENUM_NAMES(GizmoAppearance, STICK, CUBE, SPHERE, DIAMOND)

/// Shows a mission item's place in the editor drawings.
class GroundCrustMissionItemGizmo : public Component {
 public:
  static void Describe(Fields<GroundCrustMissionItemGizmo>& fields);

  GizmoAppearance Appearance = GizmoAppearance::SPHERE;
  skyhook::Color Color = kMagenta;
  Vec3 LocalOffset = kUp;
  float Size = 1;

 private:
  void OnDrawEditor() override;
};

/// Marks an object as one that can be destroyed.
class GroundCrustDestructible : public Component {};

}  // namespace skyhook
