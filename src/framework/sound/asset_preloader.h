#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// Loads the templates of `Prefabs/`, one a frame: all at once they take a frame as long as a level's first picture.
Routine PreloadTemplates();

/// Loads the sounds, then the templates one a frame, then the textures, so that play need not wait for any of them.
class AssetPreloader : public Component {
 public:
  static AssetPreloader& Create(std::function<void()> finished = {});

  std::function<void()> Finished;

 private:
  void OnStart() override { Run(Preload()); }
  Routine Preload();
};

}  // namespace skyhook
