#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "frontend/online/online_client.h"
#include "frontend/scores/global_high_score_entry.h"

namespace skyhook {

/// The client of the global high-score service. Nothing is retried. Where a call asks about a mode, only the entry's
/// `ModeID` counts.
class GlobalHighScoreTable : public OnlineClient {
 public:
  using Callback = std::function<void(const GlobalHighScoreEntry&)>;

  /// Posts a score above 0, and afterwards forgets the mode's best, which it may have beaten.
  static void ReportScore(const GlobalHighScoreEntry& ghse);

  /// The mode's best record, for polling in every frame: the first call asks the service, and there is none until that
  /// has answered.
  static std::optional<GlobalHighScoreEntry> GetGlobalHighScore(const GlobalHighScoreEntry& ghse);

  /// Asks the service for the mode's best record. The callback may outlive the scene, and is not called on a failure.
  static void RetrieveGlobalHighScore(const GlobalHighScoreEntry& ghse, Callback callback);

  /// As `RetrieveGlobalHighScore`, but the callback may be empty.
  static void SimpleUpdateGlobalHighScore(const GlobalHighScoreEntry& ghse, Callback callback);

  static void DumpCachedEntryFor(const GlobalHighScoreEntry& ghse);

  /// The name under which the service keeps a mode's scores.
  static std::string MakeGameID(const std::string& gameKey);

  /// The service's page of all scores.
  static std::string GetAllScoresURL();

 private:
  /// By game id. An empty value is a query that is under way or has failed.
  static inline std::map<std::string, std::optional<GlobalHighScoreEntry>> bests_;
};

}  // namespace skyhook
