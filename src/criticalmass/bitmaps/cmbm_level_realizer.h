#pragma once

#include <vector>

#include "criticalmass/bitmaps/cmbm_level_skin.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Builds a level from a picture, a cell for each pixel, under a new object "TheLevel". The control skin places what is
/// the same in every world, and the world's visual skin the ground.
class CMBMLevelRealizer : public Component {
 public:
  /// What the visual skin sees in a cell that the control skin has filled.
  static constexpr Color NonControlColor = kBlue;

  static void Describe(Fields<CMBMLevelRealizer>& fields);

  /// Where the cell in that column and row lies. Row 0 is the bottom one.
  Vec3 POS(int column, int row) const;

  /// A series, of which the cell "BMLevels/SeriesSequencer" picks one unless `ChosenSourceTexture` is set.
  std::vector<Asset<Texture>> SourceTextures;
  Asset<Texture> ChosenSourceTexture;

  /// One for each world.
  std::vector<Asset<CMBMLevelSkin>> VisualWorldSkin;
  Asset<CMBMLevelSkin> ChosenVisualSkin;
  Asset<CMBMLevelSkin> ControlSkin;

 private:
  void OnStart() override;

  void BuildCell(SceneObject& level, int column, int row, SceneObjectCollection* decorations) const;
  void DecorateEdge(SceneObject& level, Vec3 cell, Vec3 solid, float angle, SceneObjectCollection& decorations) const;
};

}  // namespace skyhook
