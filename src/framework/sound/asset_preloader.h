#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// Loads the sounds, the templates and the textures, one folder a frame, so that play need not wait for any of them.
class AssetPreloader : public Component {
 public:
  static AssetPreloader& Create(std::function<void()> finished = {});

  std::function<void()> Finished;

 private:
  void OnStart() override { Run(Preload()); }
  Routine Preload();
};

}  // namespace skyhook
