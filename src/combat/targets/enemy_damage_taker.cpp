/*
 * Tracks a target's life, blinks its meshes and pays out its points. TakeDamage runs one of the
 * two actions given to Attach, while Flash only raises a flag that the Blink routine picks up on
 * its next pass.
 */
#include "combat/targets/enemy_damage_taker.h"

#include "engine/graphics/mesh_renderer.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

EnemyDamageTaker& EnemyDamageTaker::Attach(SceneObject& object, float life, Action damaged, Action destroyed) {
  auto& taker = object.AddComponent<EnemyDamageTaker>();
  taker.life = life;
  taker.damaged_ = std::move(damaged);
  taker.destroyed_ = std::move(destroyed);
  return taker;
}

void EnemyDamageTaker::TakeDamage(float amount) {
  life -= amount;
  // Exactly zero counts as destroyed: a life of 10 does not survive a hit of 10.
  life <= 0 ? destroyed_() : damaged_();
}

Routine ReactToDamageByBlinkingWhite::Blink() {
  const Asset<Material> white = Resources::Load<Material>("Materials/unlit_white");

  // Glows and particles are left out: painted white, they would be squares.
  std::vector<std::pair<Ref<MeshRenderer>, Asset<Material>>> originals;
  for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
    // Remembered once at the start, so a material that is changed later gives way to this one
    // after the next flash.
    originals.emplace_back(renderer, renderer->SharedMaterial());
  }
  const auto paint = [&](bool lit) {
    for (const auto& [renderer, original] : originals) {
      // A mesh may have been destroyed since the list was made.
      if (renderer) renderer->SetSharedMaterial(lit ? white : original);
    }
  };

  for (;;) {
    // Reading clears the flag, so several hits within one frame make one flash, and a hit during a
    // flash starts another.
    const bool flashing = std::exchange(doFlash_, false);
    if (flashing) paint(true);
    co_await NextFrame();
    if (flashing) paint(false);
  }
}

void AwardScore::TriggerAll(const SceneObject& object) {
  for (const AwardScore* award : object.GetComponents<AwardScore>()) STATE::AddBaseScore(award->points);
}

}  // namespace skyhook
