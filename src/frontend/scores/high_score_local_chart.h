#pragma once

#include <array>
#include <string>

namespace skyhook {

/// The best hundred scores of one engine count, kept in the preferences. A free place holds 0.
class HighScoreLocalChart {
 public:
  static constexpr int MAXSCORES = 100;
  using List = std::array<int, MAXSCORES>;

  /// Makes every chart read the preferences again, for when those have been erased.
  static void ReloadAll() { ++currentLoad_; }

  /// The prefix also names the chart's board on the platform's leaderboard and its mode at the global service.
  HighScoreLocalChart(std::string keyPrefix, int engineCount);

  const std::string& KeyPrefix() const { return keyPrefix_; }
  int EngineCount() const { return engineCount_; }

  /// From the lowest score to the best.
  const List& HighScoreList();

  /// The `n`th best, counted from 0; 0 outside the chart.
  int GetScore(int n);

  /// Enters a score above 0 if it is good enough, and reports it to the leaderboard and the global service either way.
  void RecordThisScore(int score, float time, std::string extra);
  void ClearAll();

  /// The preference key of a place of `HighScoreList`.
  std::string PPKey_EmployeeRescueScoreBasic(int place) const;

 private:
  void InitOnce();
  void SortHighScores();
  void Write() const;

  static inline int currentLoad_ = 1;

  std::string keyPrefix_;
  int engineCount_;
  List scores_{};
  int load_ = 0;  ///< `currentLoad_` as it was when the scores were read
};

}  // namespace skyhook
