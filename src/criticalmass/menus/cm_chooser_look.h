#pragma once

#include "criticalmass/levels/cm_level_choice.h"
#include "engine/base/rect.h"

/// Where the parts of the level chooser lie, and how they are drawn. A `line` is a row's place on its page.
namespace skyhook::CMChooserLook {

/// `Timed` and `Untimed` rows are completed, but only the first has been flown to its end.
enum class RowState { Timed, Untimed, New, Locked };

int LevelsPerPage();

Rect WorldTabRect(int world);
Rect RowRect(int line);
Rect PageButtonRect(bool forwards);
Rect PlayButtonRect();

void DrawHeader();
void DrawWorldTab(int world);
void DrawWorldLock(int world);
void DrawWorldDetails(bool unlocked);

/// Takes the place of the rows.
void DrawLockedWorld();
void DrawRow(int line, const CMLevelChoice& level, RowState state, bool underCursor);
void DrawPageArrow(const Rect& button, bool forwards);

}  // namespace skyhook::CMChooserLook
