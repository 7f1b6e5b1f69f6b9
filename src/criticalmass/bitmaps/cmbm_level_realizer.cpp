#include "criticalmass/bitmaps/cmbm_level_realizer.h"

#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/still_meshes.h"
#include "engine/scene/templates.h"
#include "framework/animators/random_poses.h"
#include "framework/geometry/v2i.h"

namespace skyhook {
namespace {

/// A decoration on the edge towards the neighbour in direction d stands turned by d quarter turns.
constexpr float kDegreesPerDirection = 90;

/// The length at each end of an edge that is kept clear of decorations.
constexpr float kEdgeMargin = 1;

/// The level's still meshes are merged in squares of this many cells a side. The tour, which shows the whole level,
/// then hands the driver under two hundred batches in place of some fifteen hundred; in flight, close up, each piece
/// still draws itself.
constexpr float kCellsPerChunk = 8;

/// The last entry stands in for one that the list lacks. Null when the list is empty.
template <class T>
Asset<T> EntryOrLast(const std::vector<Asset<T>>& list, int index, std::string_view listName) {
  if (index >= 0 && index < std::ssize(list)) return list[index];
  Log::Warning("CMBMLevelRealizer: {} has no entry {}", listName, index);
  return list.empty() ? nullptr : list.back();
}

/// False when the skin has nothing for that colour.
bool Place(const CMBMLevelSkin& skin, Color color, SceneObject& level, Vec3 position) {
  const std::vector<Ref<SceneObject>>* templates = skin.FindMapColor(color);
  if (!templates || templates->empty()) return false;
  const Ref<SceneObject>& picked = Random::Pick(*templates);
  if (!picked) return false;

  SceneObject& placed = Instantiate(*picked, &level);
  placed.SetLocalPosition(position);
  if (auto* perturb = placed.GetComponentInChildren<PerturbRandomly>()) perturb->PerturbThyself();
  return true;
}

}  // namespace

void CMBMLevelRealizer::Describe(Fields<CMBMLevelRealizer>& fields) {
  fields.Add("SourceTextures", &CMBMLevelRealizer::SourceTextures);
  fields.Add("ChosenSourceTexture", &CMBMLevelRealizer::ChosenSourceTexture);
  fields.Add("VisualWorldSkin", &CMBMLevelRealizer::VisualWorldSkin);
  fields.Add("ControlSkin", &CMBMLevelRealizer::ControlSkin);
}

Vec3 CMBMLevelRealizer::POS(int column, int row) const {
  return {ChosenVisualSkin->IntendedSpacing * Vec2(column, row), 0};
}

void CMBMLevelRealizer::OnStart() {
  ChosenVisualSkin = EntryOrLast(VisualWorldSkin, CMGlobals::WorldCursor(), "VisualWorldSkin");
  if (!ChosenSourceTexture) {
    ChosenSourceTexture = EntryOrLast(SourceTextures, CBM::BMLevels::SeriesSequencer().iValue(), "SourceTextures");
  }
  if (!ChosenVisualSkin || !ChosenSourceTexture) return;
  CBM::CM::CurrentCMBMDimension().SetfValue(ChosenVisualSkin->IntendedSpacing.x);

  SceneObject& level = SceneObject::Create("TheLevel");
  const auto& sets = ChosenVisualSkin->ForeplaneItems;
  SceneObjectCollection* decorations = sets.empty() ? nullptr : Random::Pick(sets).get();
  for (int row = 0; row < ChosenSourceTexture->Height(); ++row) {
    for (int column = 0; column < ChosenSourceTexture->Width(); ++column) BuildCell(level, column, row, decorations);
  }
  MergeStillMeshes(level, kCellsPerChunk * ChosenVisualSkin->IntendedSpacing);
}

void CMBMLevelRealizer::BuildCell(SceneObject& level, int column, int row, SceneObjectCollection* decorations) const {
  const Texture& picture = *ChosenSourceTexture;
  const Vec3 position = POS(column, row);
  Color color = picture.GetPixel(column, row);
  if (ControlSkin && Place(*ControlSkin, color, level, position)) color = NonControlColor;
  Place(*ChosenVisualSkin, color, level, position);
  if (!decorations) return;

  for (int direction = 0; direction < 4; ++direction) {
    const v2i next = v2i{column, row}.AtDir4(direction, 1);
    const bool inside = next.x >= 0 && next.x < picture.Width() && next.y >= 0 && next.y < picture.Height();
    if (inside && ChosenVisualSkin->IsEdge(color, picture.GetPixel(next.x, next.y))) {
      DecorateEdge(level, position, POS(next.x, next.y), kDegreesPerDirection * static_cast<float>(direction),
                   *decorations);
    }
  }
}

void CMBMLevelRealizer::DecorateEdge(SceneObject& level, Vec3 cell, Vec3 solid, float angle,
                                     SceneObjectCollection& decorations) const {
  const CMBMLevelSkin& skin = *ChosenVisualSkin;
  const Vec3 middle = (cell + solid) / 2.0f + Vec3(0, 0, skin.ForeplaneZOffset);
  const Vec3 span = Cross(kForward, Normalized(cell - solid)) * (skin.IntendedSpacing.x - 2 * kEdgeMargin);
  const int count = skin.ForeplaneDiceChance ? skin.ForeplaneDiceChance->GetRoll() : 0;

  SceneObject& holder = level.CreateChild("ForeplaneItemsForThisBlock");
  for (int slot = 0; slot < count; ++slot) {
    const float jitter = Random::Float(-1, 1) / 3;
    const SceneObject* next = decorations.PickNextShuffled();
    if (!next) continue;
    SceneObject& decoration = Instantiate(*next, &holder);
    decoration.SetPosition(middle + span * ((slot + 0.5f + jitter) / count - 0.5f));
    decoration.SetLocalScale(Vec3(Random::Float(0.9f, 1.1f) * decorations.MasterScaling));
    decoration.SetRotation(Euler(0, 0, angle));
  }
}

}  // namespace skyhook
