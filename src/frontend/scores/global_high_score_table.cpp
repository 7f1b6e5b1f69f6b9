/*
 * Posts scores to the service and fetches the best ones, with a cache by game id in front.
 * GetGlobalHighScore fills the cache, and a report drops the mode's entry so that the next poll
 * asks again. RetrieveGlobalHighScore goes past the cache.
 */
#include "frontend/scores/global_high_score_table.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/online/online_settings.h"

namespace skyhook {
namespace {

std::string AddressOf(const std::string& path) { return OnlineSettings::Current().scores + path; }

void LogReply(const HttpReply& reply) {
  if (reply.Succeeded()) {
    Log::Info("WWW Ok!: {}", reply.text);
  } else {
    Log::Info("WWW Error: {}", reply.error);
  }
}

}  // namespace

void GlobalHighScoreTable::ReportScore(const GlobalHighScoreEntry& ghse) {
  if (ghse.Score <= 0) return;
  Live<GlobalHighScoreTable>().PostReport(AddressOf("logscore"), MakeGameID(ghse.ModeID), ghse.GetWireRepresentation(),
                                          [ghse] { DumpCachedEntryFor(ghse); });
}

std::optional<GlobalHighScoreEntry> GlobalHighScoreTable::GetGlobalHighScore(const GlobalHighScoreEntry& ghse) {
  const std::string gameId = MakeGameID(ghse.ModeID);
  // The empty value put in here marks the query as sent, so polling in every frame makes one
  // request. After a failure it stays empty until DumpCachedEntryFor removes it.
  const auto [cached, isNew] = bests_.try_emplace(gameId);
  // The answer looks the entry up again by id, because the entry found above may have been erased
  // by then.
  if (isNew) RetrieveGlobalHighScore(ghse, [gameId](const GlobalHighScoreEntry& best) { bests_[gameId] = best; });
  return cached->second;
}

void GlobalHighScoreTable::RetrieveGlobalHighScore(const GlobalHighScoreEntry& ghse, Callback callback) {
  // The reply does not name its mode, so the mode is kept from the request.
  const auto receive = [modeId = ghse.ModeID, callback = std::move(callback)](const HttpReply& reply) {
    if (Application::IsEditor()) LogReply(reply);
    if (reply.Succeeded()) callback(GlobalHighScoreEntry(modeId, reply.text));
  };
  Live<GlobalHighScoreTable>().Fetch(AddressOf("getbestx?gameid=" + Http::Escape(MakeGameID(ghse.ModeID))), receive);
}

void GlobalHighScoreTable::SimpleUpdateGlobalHighScore(const GlobalHighScoreEntry& ghse, Callback callback) {
  // Calling an empty std::function would throw, hence the wrapper.
  RetrieveGlobalHighScore(ghse, [callback = std::move(callback)](const GlobalHighScoreEntry& best) {
    if (callback) callback(best);
  });
}

void GlobalHighScoreTable::DumpCachedEntryFor(const GlobalHighScoreEntry& ghse) {
  bests_.erase(MakeGameID(ghse.ModeID));
}

std::string GlobalHighScoreTable::MakeGameID(const std::string& gameKey) {
  // Spaces are replaced after joining, so "Level 1" and "Level_1" give the same id.
  return ReplaceAll(AppEventHelper::GetAppID() + "-" + gameKey, " ", "_");
}

std::string GlobalHighScoreTable::GetAllScoresURL() { return AddressOf("getallum"); }

}  // namespace skyhook
