#pragma once

#include "engine/scene/component.h"
#include "lander2d/entry/lander2d_playmode.h"

namespace skyhook {

/// The stand-alone way into the mode. It offers every play mode there is, and adds the run-time controls to the one
/// that is picked.
class Lander2D : public Component {
 public:
  static constexpr const char* s_SceneName = "Lander2D";

  /// The object that stands where a lander starts.
  static constexpr const char* s_Lander2DSpawnPointName = "Lander2DSpawnPoint";

  static void Describe(Fields<Lander2D>& fields) { fields.Add("Playmodes", &Lander2D::Playmodes); }

  /// Those in the folder of play modes are added at the start.
  Lander2DPlaymodes Playmodes;

 private:
  void OnStart() override;
};

}  // namespace skyhook
