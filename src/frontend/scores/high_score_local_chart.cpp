/*
 * Holds the scores sorted upwards, so the front is the one to beat and the back is the best.
 * Reading goes through InitOnce, which loads from the preferences when needed, and each change is
 * written back as a whole.
 */
#include "frontend/scores/high_score_local_chart.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/preferences/preferences.h"
#include "frontend/scores/global_high_score_table.h"
#include "frontend/scores/high_score_social.h"

namespace skyhook {

HighScoreLocalChart::HighScoreLocalChart(std::string keyPrefix, int engineCount)
    : keyPrefix_(std::move(keyPrefix)), engineCount_(engineCount) {
  InitOnce();
}

const HighScoreLocalChart::List& HighScoreLocalChart::HighScoreList() {
  InitOnce();
  return scores_;
}

// The list runs upwards, so n = 0 reads index 99 and n = 99 reads index 0.
int HighScoreLocalChart::GetScore(int n) { return n < 0 || n >= MAXSCORES ? 0 : HighScoreList()[MAXSCORES - 1 - n]; }

void HighScoreLocalChart::RecordThisScore(int score, float time, std::string extra) {
  if (score <= 0) return;
  // The lowest score gives way, and a score that only equals it does not enter.
  if (score > HighScoreList().front()) {
    scores_.front() = score;
    SortHighScores();
    Write();
  }
  HighScoreSocial::AuthenticateAndReportScore(score, keyPrefix_);
  GlobalHighScoreTable::ReportScore({keyPrefix_, score, time, 0, std::move(extra)});
}

void HighScoreLocalChart::ClearAll() {
  scores_.fill(0);
  Write();
}

std::string HighScoreLocalChart::PPKey_EmployeeRescueScoreBasic(int place) const {
  return Format("{0}-{1}", keyPrefix_, place);
}

void HighScoreLocalChart::InitOnce() {
  // exchange stores the current load number and returns the old one. A new chart has 0 against at
  // least 1 and reads; the next call finds them equal, until ReloadAll raises the number.
  if (std::exchange(load_, currentLoad_) == currentLoad_) return;
  for (int place = 0; place < MAXSCORES; ++place) {
    scores_[place] = Preferences::GetInt(PPKey_EmployeeRescueScoreBasic(place));
  }
  SortHighScores();
}

void HighScoreLocalChart::SortHighScores() { std::ranges::sort(scores_); }

void HighScoreLocalChart::Write() const {
  for (int place = 0; place < MAXSCORES; ++place) {
    Preferences::SetInt(PPKey_EmployeeRescueScoreBasic(place), scores_[place]);
  }
}

}  // namespace skyhook
