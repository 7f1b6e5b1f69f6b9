#pragma once

#include "engine/base/rect.h"

namespace skyhook {

/// For `OnGui`: draws a dark panel behind everything at the default depth, whether that is drawn before or after it.
/// It leaves the depth at the default.
void DrawMenuPanel(const Rect& rect);

/// For `OnGui`: draws the game's name as large as it fits.
void DrawLogo(const Rect& room);

}  // namespace skyhook
