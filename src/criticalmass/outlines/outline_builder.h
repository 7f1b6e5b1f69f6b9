#pragma once

#include <span>
#include <string_view>

#include "criticalmass/outlines/cm_shedit_level_def.h"

namespace skyhook {

class CMLevelController;

/// Turns an outline into a level. No two attempts are alike: the walls are lined with cubes, spheres or gems in the
/// colours of the current world, the level is mirrored half of the time, and the spots draw lots for their roles.
namespace OutlineBuilder {

/// World units for each outline unit.
inline constexpr float kScale = 1.5f;

/// Builds the built-in level of that name. When there is none, it logs an error and returns null.
CMLevelController* LoadSheditLevel(std::string_view name);

/// A role that no spot offers is logged as an error, and the level goes without it.
CMLevelController& LoadVectorLevel(std::string_view name, std::span<const CMLineSegment> segments,
                                   std::span<const CMSpot> spots);

}  // namespace OutlineBuilder
}  // namespace skyhook
