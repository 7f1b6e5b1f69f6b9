#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The credits page. A hidden spot halfway down its right side opens the statistics.
class credits : public Component {
 private:
  void OnStart() override;
  void OnGui() override;
};

/// The page of play counters behind the credits.
class statisticsScene : public Component {
 public:
  static void Describe(Fields<statisticsScene>& fields) { fields.Add("modePictures", &statisticsScene::modePictures); }

  /// Shown in a row under the title.
  std::vector<Asset<Texture>> modePictures;

 private:
  void OnStart() override;
  void OnGui() override;
};

}  // namespace skyhook
