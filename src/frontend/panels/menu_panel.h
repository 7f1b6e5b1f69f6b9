#pragma once

#include "engine/base/rect.h"
#include "framework/pictures/ctrlr.h"

namespace skyhook {

/// For `OnGui`: draws a dark panel behind everything at the default depth, whether that is drawn before or after it.
/// It leaves the depth at the default.
void DrawMenuPanel(const Rect& rect);

/// For `OnGui`: draws the game's name as large as it fits.
void DrawLogo(const Rect& room);

/// For `OnGui`: draws, at the foot of a television's menu, the glyph of what moves the choice and that of accept.
void DrawControllerHints(CTRLR::Glyph directions);

}  // namespace skyhook
