#pragma once

#include <string>
#include <vector>

#include "server/report_store.h"

namespace skyhook::server {

/// A plain HTML page with a table for each game. `scores` stand game by game, best first.
std::string ScoresPage(const std::vector<ReportStore::ListedScore>& scores);

}  // namespace skyhook::server
