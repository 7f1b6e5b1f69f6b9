#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "lander2d/waves/lander2d_respawner.h"

namespace skyhook {

/// The endless game: wave after wave, each a generated level whose bases have to be captured.
class Lander2DPlaymode_Basic : public CubbyListener {
 public:
  static constexpr const char* s_PlayerScene = "Lander2DBasicModePlayer";

  static void Describe(Fields<Lander2DPlaymode_Basic>& fields);

  /// On only while a level loads.
  Ref<Camera> SpareCamera;

  /// The level scenes, which are used in turn. There has to be one at least.
  std::vector<std::string> ProcGenLevelNames{"Lander2D_AntColony1"};

 private:
  void OnEnable() override;
  void OnStart() override;

  Routine PlayWaves();
  Routine InitWave(std::string level);
  Routine AnnounceWave(int baseCount);
  Routine EndWave(std::string level);

  Ref<Lander2DRespawner> respawner_;
  bool levelCompleted_ = false;
};

}  // namespace skyhook
