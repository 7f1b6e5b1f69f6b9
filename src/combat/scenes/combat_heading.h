#pragma once

#include <string_view>

namespace skyhook {

/// For `OnGui`: the mode's name at `titleSize`, and the screen's own name below it.
void DrawCombatHeading(int titleSize, std::string_view subtitle);

}  // namespace skyhook
