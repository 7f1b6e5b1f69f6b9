/*
 * Reads the score at the head of a posted record.
 */
#include "server/report.h"

#include <charconv>

namespace skyhook::server {

std::optional<int> ScoreOf(std::string_view record) {
  constexpr std::string_view kKey = "Score:";
  std::string_view first = record.substr(0, record.find(" | "));
  if (!first.starts_with(kKey)) return std::nullopt;
  first.remove_prefix(kKey.size());
  int score = 0;
  // "12a" stops short of the end. Empty or overflowing digits do reach it, but leave `score` at 0,
  // which is refused as well.
  const bool isNumber = std::from_chars(first.begin(), first.end(), score).ptr == first.end();
  return isNumber && score > 0 ? std::optional(score) : std::nullopt;
}

}  // namespace skyhook::server
