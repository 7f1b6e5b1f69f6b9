/*
 * Gathers the rows of a world's level list from several sources in a fixed order, and finds the
 * score that belongs to each row. AllLevels gathers the list of the world under the cursor on
 * first use and keeps it in currentList until NotifyWorldChanged drops it, while LevelsOfWorld
 * builds a fresh list and leaves that one alone. Scores live in CMProgressTracker under a key made
 * from the level and the world, so the report methods change shared records there, not the row
 * they are called on.
 */
#include "criticalmass/levels/cm_level_choice.h"

#include <map>
#include <optional>

#include "criticalmass/levels/cm_template_level_name_container.h"
#include "criticalmass/outlines/cm_shedit_level_data.h"
#include "criticalmass/progress/cm_progress_tracker.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/scene/templates.h"
#include "framework/product/product_configuration.h"

namespace skyhook {
namespace {

using LevelList = std::vector<CMLevelChoice>;

constexpr int kSeriesLength = 10;

std::optional<LevelList> currentList;

void AddSceneLevel(LevelList& list, std::string name, std::vector<std::string> scenes,
                   std::function<void()> preCall = nullptr) {
  list.push_back({CMLevelType::SCENE, std::move(scenes), std::move(name), std::move(preCall)});
}

void AddDebugSceneLevel(LevelList& list, std::string name, std::string scene) {
  if (ProductConfiguration::EnableEverything()) AddSceneLevel(list, std::move(name), {std::move(scene)});
}

void GatherTutorialLevels(LevelList& list) { AddSceneLevel(list, "Tutorial: Basic Flight", {"cmlevel_ftue1"}); }

/// What the list shows of a template level.
struct TemplateLevel {
  std::string assetName;
  std::string humanName;
  bool listedOnlyWithEverything = false;
};

/// Only the level's root is read: a whole level builds all of its scenery, which took the launch longer than anything
/// else of its own, for a star table that needs no more than the number of levels. Null for a broken file.
const TemplateLevel* ReadTemplateLevel(const std::string& file) {
  // Each is read once, as the list of every world is gathered again and again, and data files stay as they are.
  static std::map<std::string, std::optional<TemplateLevel>> read;
  // A new file starts with an empty optional, so a broken one stays known as null and is not read
  // again. Map entries do not move, so the pointers handed out stay valid as more files are added.
  auto [known, isNew] = read.try_emplace(file);
  if (!isNew) return known->second ? &*known->second : nullptr;
  const Asset<Template> level = ReadTemplateRoot(file);
  if (!level) return nullptr;
  const auto* container = level->Root().GetComponent<CMTemplateLevelNameContainer>();
  // Without a container, the root's own name is shown and the level is listed for everyone.
  return &known->second.emplace(level->Name(), container ? container->LevelName : level->Root().Name(),
                                container && container->ExcludeFromLevelChooserList);
}

void AddTemplateLevels(LevelList& list) {
  for (const std::string& file : Resources::Files(CMLevelChoice::kTemplateFolder)) {
    if (!file.ends_with(Template::kEnding)) continue;
    const TemplateLevel* level = ReadTemplateLevel(file);
    if (!level || (level->listedOnlyWithEverything && !ProductConfiguration::EnableEverything())) continue;
    list.push_back({CMLevelType::TEMPLATE, {level->assetName}, level->humanName});
  }
}

void AddOutlineLevels(LevelList& list, int world) {
  for (const CMSheditLevelDef& outline : CMSheditLevelData::AllLevels()) {
    if (outline.IsUsedInWorld(world)) list.push_back({CMLevelType::SHEDIT, {outline.levelName}, outline.levelName});
  }
}

void AddVectorSceneLevels(LevelList& list) { AddSceneLevel(list, "Vector 1", {"cmlevel_vector1"}); }

void AddBitmapSceneLevels(LevelList& list) {
  AddDebugSceneLevel(list, "BMLevel1", "bmlevel001");
  AddDebugSceneLevel(list, "BMLevel2", "bmlevel002");
  for (int picture = 0; picture < kSeriesLength; ++picture) {
    // The rows share one scene and differ in what preCall sets: "Series 10-1" sets 0 and "Series
    // 10-10" sets 9. The lambda copies picture, since the loop is over by the time it runs.
    AddSceneLevel(list, fmt::format("Series 10-{}", picture + 1), {"bmlevel010_series"},
                  [picture] { CBM::BMLevels::SeriesSequencer().SetiValue(picture); });
  }
}

void GatherAllAvailableLevels() {
  // The tutorial is gathered first, so front() is its row. Another order in LevelsOfWorld would
  // complete a different level here.
  currentList = CMLevelChoice::LevelsOfWorld(CMGlobals::WorldCursor());
  // Each row opens when the one before is completed, and nobody is made to repeat the tutorial for that.
  currentList->front().ReportCompletedWithoutTime();
}

}  // namespace

LevelList CMLevelChoice::LevelsOfWorld(int world) {
  LevelList list;
  GatherTutorialLevels(list);
  list.push_back({CMLevelType::CREATE, {"sin"}, "Sine Valley"});
  AddTemplateLevels(list);
  AddOutlineLevels(list, world);
  AddDebugSceneLevel(list, "Grid Cavern 1", "cmlevel_grid_cavern_1");
  AddVectorSceneLevels(list);
  AddBitmapSceneLevels(list);
  AddSceneLevel(list, "Vosk 001", {"cmlevel_vosk001"});
  AddSceneLevel(list, "Underground 1-1", {"cmlevel_underground_tunnel_1", "cmlevel_underground_tunnel_1_logic_1"});
  AddSceneLevel(list, "Tubular 1-1", {"cmlevel_tubular1", "cmlevel_tubular1_logic1"});
  return list;
}

const LevelList& CMLevelChoice::AllLevels() {
  if (!currentList) GatherAllAvailableLevels();
  return *currentList;
}

const CMLevelChoice* CMLevelChoice::GetLevel(int row) {
  // LevelCount gathers the list if there is none, so the check and the lookup see the same rows.
  return row >= 0 && row < LevelCount() ? &AllLevels()[row] : nullptr;
}

void CMLevelChoice::NotifyWorldChanged() { currentList.reset(); }

std::string CMLevelChoice::ModeID(int world) const {
  // World 2 and "Vector 1" give "CM-World#2-Vector 1".
  return fmt::format("{}World#{}-{}", CMGlobalHighScoreTablePrefix, world, humanName);
}

std::string CMLevelChoice::PrefsKey(int world) const { return CMProgressTracker::PrefsKey(*this, world); }

CMLevelScore& CMLevelChoice::score(int world) const {
  // kCurrentWorld becomes the cursor's world first, so asking for that world either way finds the
  // same record.
  return CMProgressTracker::LevelScores()[PrefsKey(world == kCurrentWorld ? CMGlobals::WorldCursor() : world)];
}

CMLevelScore& CMLevelChoice::ReportAttemptStarted(int world) const {
  CMLevelScore& record = score(world);
  record.AttemptThisLevel();
  return record;
}

CMLevelScore& CMLevelChoice::ReportCompletion1(int world, float seconds, bool noBumpPlayer, bool noBumpPayload) const {
  CMLevelScore& record = score(world);
  record.SetCompleted();
  if (seconds > 0) {
    record.LastTime = seconds;
    // A best time of 0 stands for none yet. With a best of 42, a run of 40 replaces it, while one
    // of 50 only changes LastTime.
    if (record.BestTime == 0 || seconds < record.BestTime) record.BestTime = seconds;
  }
  // Both only ever turn on here, so they can be earned in separate attempts and a later bump takes
  // neither away.
  record.NoBumpPlayer |= noBumpPlayer;
  record.NoBumpPayload |= noBumpPayload;
  CMProgressTracker::Save();
  return record;
}

void CMLevelChoice::ReportCompletedWithoutTime() const {
  // The time of 0 leaves recorded times as they are, and false leaves earned flags.
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) ReportCompletion1(world, 0, false, false);
}

}  // namespace skyhook
