#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyhook::server {

/// The five fields that the game posts with a score or an event.
struct Report {
  std::string gameId;
  std::string platform;
  std::string buildDate;
  std::string userId;
  std::string text;  ///< the event, or the score's record
};

/// The score that a record such as "Score:1234 | Time:56.5" starts with; nothing unless it is a number above 0.
std::optional<int> ScoreOf(std::string_view record);

}  // namespace skyhook::server
