/*
 * Keeps scores and events in SQLite through a single connection. Every public method goes through
 * `Execute`, which locks, prepares, binds, steps and returns all rows as text. Inserts use the
 * same path and return no rows.
 */
#include "server/report_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace skyhook::server {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMilliseconds = 5000;

constexpr const char* kSchema[] = {
    "PRAGMA synchronous = FULL",
    "CREATE TABLE IF NOT EXISTS scores (gameid TEXT, platform TEXT, builddate TEXT, userid TEXT, appevent TEXT,"
    " score INTEGER, received TEXT DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS events (gameid TEXT, platform TEXT, builddate TEXT, userid TEXT, appevent TEXT,"
    " received TEXT DEFAULT CURRENT_TIMESTAMP)",
    "CREATE INDEX IF NOT EXISTS best_scores ON scores (gameid, score DESC)",
};

sqlite3* Open(const std::filesystem::path& file) {
  // A connection that failed to open is still a handle, and its first statement tells why.
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
  return database;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
}

}  // namespace

ReportStore::ReportStore(const std::filesystem::path& file) : database_(Open(file), sqlite3_close) {
  // If a statement throws here, `database_` is already complete and closes the connection.
  for (const char* sql : kSchema) Execute(sql);
}

void ReportStore::AddScore(const Report& report, int score) {
  // The score is bound as text, and the column's INTEGER affinity turns it into a number. Sorting
  // therefore puts 1000 above 999.
  Execute("INSERT INTO scores (gameid, platform, builddate, userid, appevent, score) VALUES (?, ?, ?, ?, ?, ?)",
          {report.gameId, report.platform, report.buildDate, report.userId, report.text, std::to_string(score)});
}

void ReportStore::AddEvent(const Report& report) {
  Execute("INSERT INTO events (gameid, platform, builddate, userid, appevent) VALUES (?, ?, ?, ?, ?)",
          {report.gameId, report.platform, report.buildDate, report.userId, report.text});
}

std::string ReportStore::BestRecord(std::string_view gameId) {
  const auto rows =
      Execute("SELECT appevent FROM scores WHERE gameid = ? ORDER BY score DESC, rowid LIMIT 1", {gameId});
  return rows.empty() ? "" : rows[0][0];
}

std::vector<ReportStore::ListedScore> ReportStore::TopScores(int count) {
  // Numbers the scores within each game and keeps the first `count`. The cast matters because the
  // parameter is bound as text: SQLite sorts any integer below any text, so without it every place
  // would pass.
  constexpr const char* kQuery =
      "SELECT gameid, appevent, received FROM"
      " (SELECT *, row_number() OVER (PARTITION BY gameid ORDER BY score DESC, rowid) AS place FROM scores)"
      " WHERE place <= CAST(? AS INTEGER) ORDER BY gameid, place";
  std::vector<ListedScore> scores;
  for (const Row& row : Execute(kQuery, {std::to_string(count)})) scores.push_back({row[0], row[1], row[2]});
  return scores;
}

std::vector<ReportStore::Row> ReportStore::Execute(const char* sql,
                                                   std::initializer_list<std::string_view> parameters) {
  // Held to the end, because `sqlite3_errmsg` reports the connection's latest error, which another
  // thread's call could replace.
  const std::lock_guard lock(mutex_);
  const auto check = [this](int result, int wanted) {
    if (result != wanted)
      throw std::runtime_error(fmt::format("the database failed: {}", sqlite3_errmsg(database_.get())));
  };

  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
  // Declared after the lock, so the statement is finalized before the lock is released, also when
  // a check throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  for (int number = 1; std::string_view text : parameters) {
    // SQLite numbers parameters from 1. SQLITE_STATIC means it does not copy the text, which must
    // last until the statement is finalized; temporaries in the caller's argument list do.
    check(sqlite3_bind_text(statement, number++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC), SQLITE_OK);
  }

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
      row.push_back(ColumnText(statement, column));
  }
  check(result, SQLITE_DONE);
  return rows;
}

}  // namespace skyhook::server
