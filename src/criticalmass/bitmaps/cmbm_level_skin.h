#pragma once

#include <vector>

#include "engine/resources/fields.h"
#include "framework/product/dice_configuration.h"
#include "framework/timers/scene_object_collection.h"

namespace skyhook {

/// What may stand in a cell of one colour.
struct ColorToTemplateMapping {
  static void Describe(Fields<ColorToTemplateMapping>& fields);

  Color color;

  /// One is picked for each cell. An empty entry leaves the cell empty.
  std::vector<Ref<SceneObject>> Templates;
};

/// Two colours that are decorated where they meet.
struct ColorEdgeDefinition {
  static void Describe(Fields<ColorEdgeDefinition>& fields);

  Color InteriorColor = kBlack;
  Color SolidColor = kWhite;
};

/// Tells what the colours of a bitmap level's picture stand for. Alpha never counts.
class CMBMLevelSkin : public DataAsset {
 public:
  /// How far a colour may be from the one that it is taken for.
  static constexpr float MaxDistance = 0.1f;

  static void Describe(Fields<CMBMLevelSkin>& fields);
  static float ColorDistance(Color a, Color b);

  /// The templates of the nearest mapping, or of the first among equals. Null when none is near enough.
  const std::vector<Ref<SceneObject>>* FindMapColor(Color color) const;
  bool IsEdge(Color interior, Color solid) const;

  /// The size of a cell in world units.
  Vec2 IntendedSpacing{10, 10};
  std::vector<ColorToTemplateMapping> Mappings;

  /// Sets of decorations for the edges, of which each build takes one. They are modelled standing on a floor.
  std::vector<Asset<SceneObjectCollection>> ForeplaneItems;
  float ForeplaneZOffset = -4;

  /// How many decorations an edge gets.
  Asset<DiceConfiguration> ForeplaneDiceChance;
  std::vector<ColorEdgeDefinition> EdgeColors{ColorEdgeDefinition{}};
};

}  // namespace skyhook
