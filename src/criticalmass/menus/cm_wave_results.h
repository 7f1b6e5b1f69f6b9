#pragma once

#include <array>
#include <string>

#include "criticalmass/progress/cm_level_score.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Ends an attempt: its outcome, and after a success its times and awards. A second later it offers the way on.
class CMWaveResults : public Component {
 public:
  /// Seconds in which no input counts, so that what was meant for the rocket does not dismiss the results.
  static constexpr float Debounce = 1;

  /// Shows the score of `CMGlobals::LevelChoice`, including what is reported to it afterwards.
  static CMWaveResults& Attach(bool completed, std::string reason, Color color);

  void DoRetryThisLevel();
  void DoGotoNextLevelOrRetryCurrent();

  std::string Reason;
  bool Completed = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void DrawCard() const;
  void DrawTimes() const;
  void DrawAward(CMStarAwardType award) const;
  void DrawButtons();
  void LeaveFor(std::string_view scene);

  const CMLevelScore* sc_ = nullptr;
  Color color_;

  /// Earned in this attempt, by `CMStarAwardType`.
  std::array<bool, static_cast<size_t>(CMStarAwardType::MAXIMUM)> awardedAwards_{};
  float age_ = 0;
};

}  // namespace skyhook
