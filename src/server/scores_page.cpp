/*
 * Renders the list of scores as one HTML string, with a heading and a table per run of equal game
 * ids. Game ids and records come from outside, so they are escaped before they go in.
 */
#include "server/scores_page.h"

#include <fmt/core.h>

namespace skyhook::server {
namespace {

constexpr std::string_view kHead = R"(<!DOCTYPE html>
<meta charset="utf-8">
<title>Skyhook high scores</title>
<style>
  body { background: #0B1026; color: #E8ECF2; font-family: sans-serif; margin: 2em; }
  h1 { color: #FF8A2B; }
  h2 { color: #4FD8FF; }
  td { padding: 0.2em 1em 0.2em 0; vertical-align: top; white-space: pre-line; }
</style>
<h1>Skyhook high scores</h1>
)";

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    // Writes these five as numeric references, such as &#60; for a less-than sign. Other bytes,
    // including those of UTF-8, pass unchanged.
    const bool special = std::string_view("&<>\"'").find(c) != std::string_view::npos;
    escaped += special ? fmt::format("&#{};", int{c}) : std::string(1, c);
  }
  return escaped;
}

}  // namespace

std::string ScoresPage(const std::vector<ReportStore::ListedScore>& scores) {
  std::string page(kHead);
  if (scores.empty()) page += "<p>Nobody has scored yet.</p>\n";
  // Only the inner loop advances `score`. It takes at least one row, since the first row matches
  // its own id, and places restart at 1 for the next game.
  for (auto score = scores.begin(); score != scores.end();) {
    const std::string& gameId = score->gameId;
    page += fmt::format("<h2>{}</h2>\n<table>\n", EscapeHtml(gameId));
    for (int place = 1; score != scores.end() && score->gameId == gameId; ++score, ++place) {
      page += fmt::format("<tr><td>{}.</td><td>{}</td><td>{} UTC</td></tr>\n", place, EscapeHtml(score->record),
                          EscapeHtml(score->receivedAt));
    }
    page += "</table>\n";
  }
  return page;
}

}  // namespace skyhook::server
