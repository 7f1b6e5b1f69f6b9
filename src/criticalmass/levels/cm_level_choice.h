#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"

namespace skyhook {

struct CMLevelScore;

/// How a level is built: in code, from a template, from an outline (`SHEDIT`) or from scenes. The names are part of
/// the keys that scores are stored under.
enum class CMLevelType { CANCEL = -1, INVALID, CREATE, TEMPLATE, SHEDIT, USER, SCENE, MAXIMUM };
ENUM_NAMES(CMLevelType, CANCEL, INVALID, CREATE, TEMPLATE, SHEDIT, USER, SCENE, MAXIMUM)

/// Names one level of Critical Mass, and finds its scores. The class also keeps the current world's list of levels.
///
///     CMGlobals::LevelChoice = CMLevelChoice{CMLevelType::SCENE, {"cmlevel_ftue1"}, "FTUE1"};
struct CMLevelChoice {
  static constexpr std::string_view CMGlobalHighScoreTablePrefix = "CM-";
  static constexpr std::string_view kTemplateFolder = "CM/Levels/";
  static constexpr int kCurrentWorld = -1;

  /// The list of the world under the cursor, gathered on first use. Gathering completes the tutorial's row in every
  /// world. Its rows last until the list is dropped; copy one to keep it.
  static const std::vector<CMLevelChoice>& AllLevels();
  static int LevelCount() { return static_cast<int>(AllLevels().size()); }
  static bool IsReady() { return LevelCount() > 0; }

  /// Null outside the list.
  static const CMLevelChoice* GetLevel(int row);

  /// Drops the list.
  static void NotifyWorldChanged();

  /// What the list of any world would hold. It leaves the current list and the scores alone.
  static std::vector<CMLevelChoice> LevelsOfWorld(int world);

  const std::string& assetName() const { return assetNames.at(0); }
  const std::string& DisplayedName(int /*row*/) const { return humanName; }
  std::string ModeID(int world) const;
  std::string PrefsKey(int world) const;

  /// An empty score is made when there is none yet.
  CMLevelScore& score(int world = kCurrentWorld) const;

  /// Only a completion saves the progress. A time of 0 is no time.
  CMLevelScore& ReportAttemptStarted(int world) const;
  CMLevelScore& ReportCompletion1(int world, float seconds, bool noBumpPlayer, bool noBumpPayload) const;

  /// Completes the level in every world, without earning a star.
  void ReportCompletedWithoutTime() const;

  CMLevelType levelType = CMLevelType::INVALID;

  /// A scene level loads all of them in order; the other kinds use the first.
  std::vector<std::string> assetNames;

  /// Shown to the player, and part of the key of the level's scores.
  std::string humanName;

  /// Runs right before the level is built, if it is set.
  std::function<void()> preCall = nullptr;
};

}  // namespace skyhook
