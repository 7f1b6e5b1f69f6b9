#pragma once

#include "engine/base/rect.h"

/// The layout of the mode's plain menus.
namespace skyhook::CMMenuPage {

/// A row of the page, for a button or a line of text.
Rect BR(int row);

/// As `BR`, but wider.
Rect BRW(int row);

/// Where the title stands, across the whole screen.
Rect TitleRect();

/// The mode's name, over a panel that lies behind the rows from `firstRow` to `lastRow`.
void Draw(int firstRow, int lastRow);

}  // namespace skyhook::CMMenuPage
