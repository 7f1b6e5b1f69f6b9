#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Keeps the starfield behind its target by moving it in whole tiles, which cannot be seen.
class StarfieldController : public Component {
 public:
  /// The starfield's picture repeats after this many units along x and y.
  static constexpr float kTileSize = 400;

  static StarfieldController& Create(SceneObject& target, float zDepth);

  Ref<SceneObject> target;
  Ref<SceneObject> goSF;
  Vec2 subdimensions{kTileSize, kTileSize};

 private:
  void OnFrame() override;
};

}  // namespace skyhook
