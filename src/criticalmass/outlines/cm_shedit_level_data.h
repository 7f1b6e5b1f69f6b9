#pragma once

#include <vector>

#include "criticalmass/outlines/cm_shedit_level_def.h"

/// The outline levels that are built into the game.
namespace skyhook::CMSheditLevelData {

/// In the order of the level list. The table is made on first use and lasts for the run.
const std::vector<CMSheditLevelDef>& AllLevels();

}  // namespace skyhook::CMSheditLevelData
