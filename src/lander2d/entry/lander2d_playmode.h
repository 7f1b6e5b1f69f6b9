#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// One way to play Lander2D: its row in the chooser, and the scenes that it is made of.
class Lander2DPlaymode : public DataAsset {
 public:
  static void Describe(Fields<Lander2DPlaymode>& fields);

  /// Loads the scenes beside the open ones. The first becomes the active scene.
  void StartPlaying() const;

  std::string Description;
  Asset<Texture> Thumbnail;
  std::vector<std::string> Scenes;
};

using Lander2DPlaymodes = std::vector<Asset<Lander2DPlaymode>>;

}  // namespace skyhook
