#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/report.h"

struct sqlite3;

namespace skyhook::server {

/// The scores and events in one SQLite file. What has been added is on the disk when the call returns. Any thread may
/// call; a failure throws.
class ReportStore {
 public:
  struct ListedScore {
    std::string gameId;
    std::string record;
    std::string receivedAt;  ///< in UTC
  };

  explicit ReportStore(const std::filesystem::path& file);

  void AddScore(const Report& report, int score);
  void AddEvent(const Report& report);

  /// The record of the highest score, the earliest among equals; empty when there is none.
  std::string BestRecord(std::string_view gameId);

  /// The best `count` scores of every game, game by game.
  std::vector<ListedScore> TopScores(int count);

 private:
  using Row = std::vector<std::string>;

  std::vector<Row> Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::mutex mutex_;
};

}  // namespace skyhook::server
