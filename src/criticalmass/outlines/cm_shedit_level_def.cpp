/*
 * Finds built-in outline levels by their exact name and tells which worlds offer them.
 */
#include "criticalmass/outlines/cm_shedit_level_def.h"

#include <algorithm>

#include "criticalmass/outlines/cm_shedit_level_data.h"
#include "engine/base/strings.h"

namespace skyhook {

CMLineSegment::CMLineSegment(Vec3 from, Vec3 to) : a(from), b(to) {}

CMLineSegment::CMLineSegment(Vec3 from, Vec3 to, std::string_view tags)
    : a(from), b(to), stringTags(Split(tags, ',')) {}

const CMSheditLevelDef* CMSheditLevelDef::Find(std::string_view name) {
  const auto& levels = CMSheditLevelData::AllLevels();
  const auto found = std::ranges::find(levels, name, &CMSheditLevelDef::levelName);
  return found == levels.end() ? nullptr : &*found;
}

bool CMSheditLevelDef::IsUsedInWorld(int world) const {
  // The number is compared as text with each whole part of the list, so "1,2" admits world 1 but
  // "12" does not.
  return worldFlags.empty() || std::ranges::count(Split(worldFlags, ','), std::to_string(world)) > 0;
}

}  // namespace skyhook
