#pragma once

#include <string>
#include <string_view>

namespace skyhook {

/// One record of the global high-score service.
struct GlobalHighScoreEntry {
  /// For a score that was earned earlier than it is reported.
  static constexpr const char* s_Comment_RetroactivelyReported = "RetroactivelyReported";

  GlobalHighScoreEntry() = default;
  GlobalHighScoreEntry(std::string modeId, int score, float time, int wave, std::string extra);

  /// From the text form. What cannot be read stays 0 or empty, and so does a value that contains ':'.
  GlobalHighScoreEntry(std::string modeId, std::string_view wireData);

  /// The text form, such as "Score:1234 | Time:56.5 | Extra:abc". It leaves out the mode and what is 0 or empty.
  std::string GetWireRepresentation() const;
  std::string ToString() const;

  std::string ModeID;  ///< a chart's key prefix, or the name of a Combat level
  int Score = 0;
  int Wave = 0;
  float Time = 0;  ///< in seconds
  std::string Extra;
  std::string Comment;
};

}  // namespace skyhook
