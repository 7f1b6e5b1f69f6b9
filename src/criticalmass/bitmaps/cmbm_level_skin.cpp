/*
 * Matches the colours of a level picture against a skin, with a tolerance. CMBMLevelRealizer asks
 * FindMapColor what to place in a cell, and IsEdge whether the border to a neighbour is decorated;
 * both rest on ColorDistance.
 */
#include "criticalmass/bitmaps/cmbm_level_skin.h"

#include <algorithm>
#include <cmath>

namespace skyhook {

void ColorToTemplateMapping::Describe(Fields<ColorToTemplateMapping>& fields) {
  fields.Add("Color", &ColorToTemplateMapping::color);
  fields.Add("Templates", &ColorToTemplateMapping::Templates);
}

void ColorEdgeDefinition::Describe(Fields<ColorEdgeDefinition>& fields) {
  fields.Add("InteriorColor", &ColorEdgeDefinition::InteriorColor);
  fields.Add("SolidColor", &ColorEdgeDefinition::SolidColor);
}

void CMBMLevelSkin::Describe(Fields<CMBMLevelSkin>& fields) {
  fields.Add("IntendedSpacing", &CMBMLevelSkin::IntendedSpacing);
  fields.Add("Mappings", &CMBMLevelSkin::Mappings);
  fields.Add("ForeplaneItems", &CMBMLevelSkin::ForeplaneItems);
  fields.Add("ForeplaneZOffset", &CMBMLevelSkin::ForeplaneZOffset);
  fields.Add("ForeplaneDiceChance", &CMBMLevelSkin::ForeplaneDiceChance);
  fields.Add("EdgeColors", &CMBMLevelSkin::EdgeColors);
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 3 between black
// and white. (0.05, 0, 0.03) is 0.08 from black, near enough to pass for it.
float CMBMLevelSkin::ColorDistance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

const std::vector<Ref<SceneObject>>* CMBMLevelSkin::FindMapColor(Color color) const {
  const auto distanceOf = [color](const ColorToTemplateMapping& each) { return ColorDistance(each.color, color); };
  const auto nearest = std::ranges::min_element(Mappings, {}, distanceOf);
  // The test against end() must come first, as a skin without mappings has no nearest one to read.
  // The result points into Mappings and holds only while that list is unchanged.
  return nearest != Mappings.end() && distanceOf(*nearest) <= MaxDistance ? &nearest->Templates : nullptr;
}

// The order of the colours matters. With the default pair, black beside white is an edge but white
// beside black is not, so a border seen from both of its cells is decorated once.
bool CMBMLevelSkin::IsEdge(Color interior, Color solid) const {
  return std::ranges::any_of(EdgeColors, [&](const ColorEdgeDefinition& edge) {
    return ColorDistance(interior, edge.InteriorColor) < MaxDistance &&
           ColorDistance(solid, edge.SolidColor) < MaxDistance;
  });
}

}  // namespace skyhook
