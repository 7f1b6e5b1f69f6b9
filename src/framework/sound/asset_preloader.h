#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// A template takes some 0.4 ms to read, the largest 4, so a frame can take a few without showing it, and all are in
/// before a player who crashes at once has flown for half a second.
inline constexpr size_t kTemplatesPreloadedPerFrame = 4;

/// Loads the templates of `Prefabs/`, a few a frame: all at once they take a frame as long as a level's first picture.
Routine PreloadTemplates();

/// Loads the sounds, then the templates a few a frame, then the textures, so that play need not wait for any of them.
class AssetPreloader : public Component {
 public:
  static AssetPreloader& Create(std::function<void()> finished = {});

  std::function<void()> Finished;

 private:
  void OnStart() override { Run(Preload()); }
  Routine Preload();
};

}  // namespace skyhook
