#pragma once

#include <string>

#include "cubby/bindings/cubby_binding.h"

namespace skyhook {

/// Takes the scene of the landers away when one dies, and brings it back a little later.
class Lander2DRespawner : public CubbyListener {
 public:
  static void Describe(Fields<Lander2DRespawner>& fields) {
    fields.Add("playerScene", &Lander2DRespawner::playerScene);
  }

  /// Gives up a respawn that is under way.
  void Cancel();

  std::string playerScene;

 private:
  void OnEnable() override;

  void OnDeath();
  Routine RespawnOrRestart();

  bool respawning_ = false;
};

}  // namespace skyhook
