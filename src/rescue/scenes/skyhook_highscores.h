#pragma once

#include <array>
#include <optional>

#include "framework/scenes/escape.h"
#include "frontend/scores/global_high_score_entry.h"
#include "frontend/scores/high_score_local_chart.h"

namespace skyhook {

/// The script of the rescue mode's high-score scene: the two local charts, revealed line by line, the global bests
/// below them once the service has told them, and a corner that erases the charts when it is held.
class skyhook_highscores : public Component {
 private:
  struct Column {
    HighScoreLocalChart& (*chart)();
    std::string_view header;
    float x;  ///< on the panel
    std::optional<GlobalHighScoreEntry> globalBest;

    /// Whether this run has told the service of a local best that it lacked.
    bool didBackReport = false;

    Rect Line(int line) const;
    void PollGlobalBest();
  };

  /// Two engines, then one. They last for the run.
  static std::array<Column, 2> columns_;

  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  static bool AnyGlobalBest();
  void CheckErase();

  /// Whether the next line's turn has come.
  bool Show();
  void DrawLocalScores(const Column& column);
  void DrawGlobalBest(const Column& column);
  void DrawLeaderboardButton() const;
  void DrawEraseArea() const;

  Ref<Escape> escape_;
  float age_ = 0;
  float eraseTimer_ = 0;
  int linesAsked_ = 0;
};

}  // namespace skyhook
