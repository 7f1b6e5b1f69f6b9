/*
 * Gives a target its body, its life and its end. OnStart hangs an instance of the template under
 * the item and ties damage to a white blink and, at the last, to Die, which pays the score, leaves
 * the effects and destroys the item. What happens to other objects is in OnDisable and not in Die,
 * so it also takes place when the item is switched off without being shot. The gizmo is separate
 * and only draws in the editor.
 */
#include "combat/targets/ground_crust_mission_item.h"

#include "combat/targets/enemy_damage_taker.h"
#include "combat/weapons/projectiles.h"
#include "engine/graphics/editor_drawing.h"
#include "engine/scene/object_lists.h"
#include "engine/scene/templates.h"
#include "framework/sound/audio.h"

namespace skyhook {

void GroundCrustMissionItem::Describe(Fields<GroundCrustMissionItem>& fields) {
  fields.Add("Template", &GroundCrustMissionItem::Template);
  fields.Add("Rubble", &GroundCrustMissionItem::Rubble);
  fields.Add("InitialLife", &GroundCrustMissionItem::InitialLife);
  fields.Add("EnableOnDeactivate", &GroundCrustMissionItem::EnableOnDeactivate);
  fields.Add("DisableOnDeactivate", &GroundCrustMissionItem::DisableOnDeactivate);
  fields.Add("DestroyOnDeactivate", &GroundCrustMissionItem::DestroyOnDeactivate);
}

void GroundCrustMissionItem::OnPlaced() { Template = LoadTemplate("Prefabs/GroundCrustMissionItem_prefab"); }

void GroundCrustMissionItem::OnStart() {
  SceneObject& instance = Instantiate(*Template, Object().Position(), Object().Rotation());
  instance.SetParent(Object());
  auto& blinker = ReactToDamageByBlinkingWhite::Attach(instance);
  // The callbacks hold references to the instance and its blinker. They can do so because the
  // damage taker that keeps them sits on that same instance.
  EnemyDamageTaker::Attach(
      instance, InitialLife, [&blinker] { blinker.Flash(); }, [this, &instance] { Die(instance); });
}

void GroundCrustMissionItem::Die(const SceneObject& instance) {
  // A second hit in the same frame must not pay again.
  if (IsDestroyed()) return;
  AUDIO::Play(kExplosionSound, /*looping=*/false, 1);
  // The score components sit on the instance, so they are triggered before the item above it is
  // destroyed.
  AwardScore::TriggerAll(instance);
  Instantiate("Prefabs/20171017_gunbase1_poof_prefab", Object().Position());
  // Rubble gets no parent, so it does not go with the item.
  if (Rubble) Instantiate(*Rubble, Object().Position(), Object().Rotation());
  Destroy(Object());
}

// The order counts: an object in both of the first two lists ends up inactive. Nothing here
// reverses the changes if the item is enabled again.
void GroundCrustMissionItem::OnDisable() {
  SetAllActive(EnableOnDeactivate, true);
  SetAllActive(DisableOnDeactivate, false);
  for (const Ref<SceneObject>& object : DestroyOnDeactivate) Destroy(object);
}

void GroundCrustMissionItemGizmo::Describe(Fields<GroundCrustMissionItemGizmo>& fields) {
  fields.Add("Appearance", &GroundCrustMissionItemGizmo::Appearance);
  fields.Add("Color", &GroundCrustMissionItemGizmo::Color);
  fields.Add("LocalOffset", &GroundCrustMissionItemGizmo::LocalOffset);
  fields.Add("Size", &GroundCrustMissionItemGizmo::Size);
}

void GroundCrustMissionItemGizmo::OnDrawEditor() {
  const Vec3 origin = Object().Position();
  switch (Appearance) {
    case GizmoAppearance::CUBE: return EditorDrawing::WireBox(origin, Vec3(Size), Color, Object().Rotation());
    case GizmoAppearance::SPHERE: return EditorDrawing::WireSphere(origin, Size, Color);
    // Both appearances draw the same line, which turns with the object. Its length comes from
    // LocalOffset, and Size plays no part.
    case GizmoAppearance::STICK:
    case GizmoAppearance::DIAMOND:
      return EditorDrawing::Line(origin, origin + Object().Rotation() * LocalOffset, Color);
  }
}

}  // namespace skyhook
