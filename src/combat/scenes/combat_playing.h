#pragma once

#include "combat/state/combat_scene_information_blob.h"
#include "engine/scene/component.h"

namespace skyhook {

class Escape;

/// Puts a level together from its scenes and the rescue mode's ship, and keeps its fuel gauge and its clock.
class combat_playing : public Component {
 public:
  /// The name of the object in a level at which the ship starts.
  static constexpr const char* kPlayerSpawn = "PlayerSpawn";

  /// It holds for one visit to the scene; without it the scene leads back to the mode's start.
  static void SetLevelToLoad(Asset<CombatSceneInformationBlob> level) { LevelToLoad = std::move(level); }

 private:
  void OnStart() override { Run(StartUp()); }
  void OnFrame() override;
  void OnDisable() override { LevelToLoad = nullptr; }

  Routine StartUp();
  void LoadLevel();
  void OfferPause();

  static inline Asset<CombatSceneInformationBlob> LevelToLoad;

  Ref<Escape> escape_;
};

}  // namespace skyhook
