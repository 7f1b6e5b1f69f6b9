/*
 * Picks one prefab path at random from a list that depends on the season, and instantiates it. One
 * kind of tree then loses some of its branches. The easiest difficulty leaves before any of this
 * and still hands back an object to place.
 */
#include "rescue/valley/trees.h"

#include <string_view>
#include <vector>

#include "engine/base/chance.h"
#include "engine/scene/templates.h"
#include "framework/product/seasonal.h"
#include "framework/settings/settings.h"

namespace skyhook {
namespace {

/// Its branches are children, and no two of these trees have the same ones.
constexpr std::string_view kPrunedTree = "Models/tree12/tree12";
constexpr int kPrunedPercent = 30;

std::vector<std::string_view> TreesInSeason() {
  // Entries are weighed alike: four of them outside the seasons, and at fall harvest eight, four
  // of which are props.
  std::vector<std::string_view> trees{"Prefabs/tree1", "Models/tree10/tree10", "Models/tree11/tree11", kPrunedTree};
  if (SEASONAL::IsChristmas()) trees.emplace_back("Prefabs/xmastree_prefab");
  if (SEASONAL::IsFallHarvest()) {
    trees.insert(trees.end(), {"Prefabs/20181002_pumpkin1_prefab", "Prefabs/20181002_pumpkin2_prefab",
                               "Prefabs/20181003_scarecrow1_prefab", "Prefabs/20181003_scarecrow2_prefab"});
  }
  return trees;
}

void Prune(SceneObject& tree) {
  for (SceneObject* branch : tree.Children()) {
    if (PercentChance(kPrunedPercent)) Destroy(*branch);
  }
}

}  // namespace

SceneObject& CreateRandomTree() {
  if (SETTINGS::SkyhookDifficulty() == SkyhookDifficultyType::CASUAL) {
    return SceneObject::Create("Tree - Invisible for casual");
  }
  // The list is a temporary, but its views point at literals, so `path` outlives it.
  const std::string_view path = Random::Pick(TreesInSeason());
  SceneObject& tree = Instantiate(path);
  if (path == kPrunedTree) Prune(tree);
  return tree;
}

}  // namespace skyhook
