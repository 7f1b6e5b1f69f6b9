/*
 * Keeps the list of the hull's gas jets, adds new ones as children of the ship, and lets them die
 * out. A cured jet stays listed until its DamageJetTTL removes it.
 */
#include "rescue/damage/damage_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "framework/settings/settings.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void DamageManager::InitWave() { DamageJetList.clear(); }
void DamageManager::AddDamageJet(SceneObject& jet) { DamageJetList.emplace_back(jet); }
void DamageManager::RemoveDamageJet(SceneObject& jet) { std::erase(DamageJetList, Ref(jet)); }

void DamageManager::AddRandomDamageJetAroundPlayer() {
  if (!STATE::goPlayer) return;
  Vec3 outwards = Random::OnUnitSphere();
  // Folds the random direction onto the half with negative z, the camera's side.
  outwards.z = -std::abs(outwards.z);

  SceneObject& jet = Instantiate("Prefabs/DamageJet1", STATE::goPlayer->Position() + outwards, LookRotation(outwards));
  jet.SetParent(*STATE::goPlayer);
  AddDamageJet(jet);

  auto& hiss = jet.RequireComponent<AudioSource>();
  hiss.SetVolume(hiss.Volume() * SETTINGS::SFXVolume());
  hiss.Play();
}

void DamageManager::CureAllDamageJets() {
  for (const Ref<SceneObject>& jet : DamageJetList) {
    // Only starts the countdown, so the list does not change under this loop.
    if (jet) jet->AddComponent<DamageJetTTL>();
  }
}

Routine DamageJetTTL::Expire() {
  const float lifetime = Random::Float(1, 2);
  co_await Seconds(lifetime);
  // Leaves the list first, while the object still exists.
  DamageManager::RemoveDamageJet(Object());
  Destroy(Object());
}

}  // namespace skyhook
