/*
 * Converts a score record to and from one line of "key:value" pairs. Writing and reading share the
 * same delimiters and key names, so changing one changes both directions and makes texts written
 * before unreadable. The mode is not part of the line and has to be supplied by whoever reads it.
 */
#include "frontend/scores/global_high_score_entry.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

constexpr std::string_view kDataDelimiter = " | ";
constexpr char kPairDelimiter = ':';

constexpr std::string_view kScore = "Score";
constexpr std::string_view kTime = "Time";
constexpr std::string_view kWave = "Wave";
constexpr std::string_view kExtra = "Extra";
constexpr std::string_view kComment = "Comment";

template <class Value>
std::string Pair(std::string_view key, const Value& value) {
  return std::string(key) + kPairDelimiter + Format("{0}", value);
}

void ReadPair(std::string_view pair, GlobalHighScoreEntry& entry) {
  const std::vector<std::string> halves = Split(pair, kPairDelimiter);
  if (halves.size() != 2) return;
  const std::string& key = halves[0];
  const std::string& value = halves[1];
  // An unknown key matches none of these and is ignored; if a key comes twice, the later value
  // stays.
  if (key == kScore) entry.Score = ParseInt(value).value_or(0);
  if (key == kTime) entry.Time = ParseFloat(value).value_or(0);
  if (key == kWave) entry.Wave = ParseInt(value).value_or(0);
  if (key == kExtra) entry.Extra = value;
  if (key == kComment) entry.Comment = value;
}

}  // namespace

GlobalHighScoreEntry::GlobalHighScoreEntry(std::string modeId, int score, float time, int wave, std::string extra)
    : ModeID(std::move(modeId)), Score(score), Wave(wave), Time(time), Extra(std::move(extra)) {}

GlobalHighScoreEntry::GlobalHighScoreEntry(std::string modeId, std::string_view wireData) : ModeID(std::move(modeId)) {
  for (size_t start = 0; start < wireData.size();) {
    // After the last pair find gives npos, which min turns into the size of the text. In "Score:12
    // | Wave:3" the pairs end at 8 and 17, and start goes from 0 to 11 to 20, which ends the loop.
    const size_t end = std::min(wireData.find(kDataDelimiter, start), wireData.size());
    ReadPair(wireData.substr(start, end - start), *this);
    start = end + kDataDelimiter.size();
  }
}

std::string GlobalHighScoreEntry::GetWireRepresentation() const {
  // The score is written without a condition, so the text is never empty.
  std::vector<std::string> pairs = {Pair(kScore, Score)};
  if (Time != 0) pairs.push_back(Pair(kTime, Time));
  // A negative wave is left out like 0, whereas a negative time is written.
  if (Wave > 0) pairs.push_back(Pair(kWave, Wave));
  if (!Extra.empty()) pairs.push_back(Pair(kExtra, Extra));
  if (!Comment.empty()) pairs.push_back(Pair(kComment, Comment));
  return Join(pairs, kDataDelimiter);
}

std::string GlobalHighScoreEntry::ToString() const {
  return Format("[GlobalHighScoreEntry/Score:{0}/Time:{1:0.0}s/Wave:{2}/Extra:{3}]", Score, Time, Wave, Extra);
}

}  // namespace skyhook
