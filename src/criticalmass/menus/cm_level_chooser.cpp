/*
 * Runs the level chooser as an immediate-mode screen: one half reads keys and controller once a
 * frame, the other draws and takes taps in the same pass. Both move the cursors in `CMGlobals` and
 * end in `Choose()`, which fills `levelChoice` and so stops the drawing. They share
 * `levelIsPlayable_`, which is worked out while the rows are drawn and read when a choice is
 * accepted. The page follows the cursor when keys move it, but paging leaves the cursor alone.
 */
#include "criticalmass/menus/cm_level_chooser.h"

#include "criticalmass/menus/cm_chooser_look.h"
#include "criticalmass/progress/cm_progress_tracker.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/clock.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/ctrlr.h"
#include "framework/product/configure.h"
#include "framework/product/product_configuration.h"
#include "framework/sound/audio.h"

namespace skyhook {
namespace {

using CMChooserLook::LevelsPerPage;
using CMChooserLook::RowState;
using CMGlobals::LevelCursor;

constexpr float kFirstRepeatSeconds = 0.65f;
constexpr float kRepeatSeconds = 0.2f;
constexpr float kDoubleTapSeconds = 0.5f;

// A row opens once the one before it is completed, and row 0 is open from the start. With rows 0
// and 1 completed and row 2 not, row 2 is `New` and row 3 `Locked`.
RowState StateOf(int row) {
  const CMLevelScore& score = CMLevelChoice::GetLevel(row)->score();
  if (score.Completed) return score.ShowCompletionFlag() ? RowState::Timed : RowState::Untimed;
  return row == 0 || CMProgressTracker::IsLevelCompleted(row - 1) ? RowState::New : RowState::Locked;
}

/// The row after the nearest completed one above `row`, or the first.
int OpenRowAbove(int row) {
  while (row > 0 && !CMProgressTracker::IsLevelCompleted(row - 1)) --row;
  // With rows 0 to 2 completed and the rest not, row 7 comes back as 3.
  return row;
}

void StepWorld(int step) {
  AUDIO::PlayAccept();
  const int world = CMGlobals::WorldCursor() + step;
  if (world == CMGlobals::ConstrainWorldNo(world)) CMGlobals::SetWorldCursor(world);
}

void Refuse(std::string reason) {
  SlidingMessage::Create(std::move(reason));
  AUDIO::PlayCancel();
}

/// A television has nothing to point with, so there the arrow only tells that the list goes on.
bool PageButton(bool forwards) {
  const Rect rect = CMChooserLook::PageButtonRect(forwards);
  const bool pressed = !configure::CTRLR() && Gui::Button(rect, "", OurStyles::BUTTONBASE(14));
  CMChooserLook::DrawPageArrow(rect, forwards);
  if (pressed) AUDIO::PlayAccept();
  return pressed;
}

void DrawGlyphAtBottom(float x, CTRLR::Glyph glyph) {
  CTRLR::DrawControllerButton(MR::SRF(x, 0.93f, 0, 0).Position(), glyph);
}

}  // namespace

// Rounds up, so that a part-filled page counts: 25 levels at 10 a page give 34 / 10 = 3 pages.
int CMLevelChooser::MaxPages() { return (CMLevelChoice::LevelCount() + LevelsPerPage() - 1) / LevelsPerPage(); }

bool CMLevelChooser::WorldIsPlayable() {
  return unlockAll_ || CMProgressTracker::CountAllStars() >=
                           CMProgressTracker::GetStarsRequiredForEachWorld(CMGlobals::WorldCursor());
}

int CMLevelChooser::FirstRowOfPage() const { return pageNo_ * LevelsPerPage(); }

// Exclusive. With 25 levels at 10 a page, page 2 ends at 25, not 30.
int CMLevelChooser::EndOfPage() const {
  return std::min(FirstRowOfPage() + LevelsPerPage(), CMLevelChoice::LevelCount());
}

void CMLevelChooser::OnFrame() {
  if (!CMLevelChoice::IsReady()) return;
  if (ProductConfiguration::EnableEverything()) unlockAll_ = true;
  // A cursor without a level goes back to row 0 before the keys or `Accept()` use it.
  if (!CMLevelChoice::GetLevel(LevelCursor())) MoveCursorTo(0);

  const MyInput& input = *MyInput::Instance();
  UpdateScrollKeys();
  if (input.AxisX1GoLeft()) StepWorld(-1);
  if (input.AxisX1GoRight()) StepWorld(1);
  if (input.AcceptButtonDown()) Accept();
}

void CMLevelChooser::UpdateScrollKeys() {
  const MyInput& input = *MyInput::Instance();
  if (input.AxisY1GoUp()) AdjustMainmenuCursorPosition(-1);
  if (input.AxisY1GoDown()) AdjustMainmenuCursorPosition(1);

  // Opposite directions cancel out, which counts as letting go and brings back the longer first
  // delay.
  const int held = input.AxisY1Down() - input.AxisY1Up();
  if (held == 0) {
    repeating_ = false;
    heldTimer_ = 0;
    return;
  }
  heldTimer_ += Clock::DeltaTime();
  // While a direction is held, the repeats come just after 0.65, 0.85 and 1.05 seconds, and so on.
  if (heldTimer_ > (repeating_ ? kRepeatSeconds : kFirstRepeatSeconds)) {
    heldTimer_ = 0;
    repeating_ = true;
    AdjustMainmenuCursorPosition(held);
  }
}

void CMLevelChooser::AdjustMainmenuCursorPosition(int step) {
  AUDIO::PlayAccept();
  const int row = std::clamp(LevelCursor() + step, 0, CMLevelChoice::LevelCount() - 1);
  CMGlobals::SetLevelCursor(row);
  // A step is one row, so a cursor on the page can leave it by one page at most: at 10 a page,
  // going from row 9 to 10 turns page 0 into page 1.
  if (row < FirstRowOfPage()) --pageNo_;
  if (row >= EndOfPage()) ++pageNo_;
}

void CMLevelChooser::MoveCursorTo(int row) {
  CMGlobals::SetLevelCursor(row);
  TurnToCursor();
}

void CMLevelChooser::TurnToCursor() { pageNo_ = LevelCursor() / LevelsPerPage(); }

// The world is tested first, because `levelIsPlayable_` is not refreshed while a locked world is
// shown.
void CMLevelChooser::Accept() {
  if (!WorldIsPlayable()) {
    Refuse("WORLD LOCKED");
    CMGlobals::SetWorldCursor(0);
    MoveCursorTo(0);
  } else if (!levelIsPlayable_) {
    Refuse("LEVEL LOCKED");
    MoveCursorTo(OpenRowAbove(LevelCursor()));
  } else {
    AUDIO::PlayAccept();
    Choose();
  }
}

void CMLevelChooser::Choose() {
  if (const CMLevelChoice* level = CMLevelChoice::GetLevel(LevelCursor())) levelChoice = *level;
}

void CMLevelChooser::OnGui() {
  if (levelChoice) return;
  CMChooserLook::DrawHeader();
  ShowWorldTabs();

  // Read after the tabs, since a tap on one may have just changed the world.
  const bool worldIsPlayable = WorldIsPlayable();
  if (MR::LS()) CMChooserLook::DrawWorldDetails(worldIsPlayable);
  if (worldIsPlayable) {
    ShowRows();
  } else {
    CMChooserLook::DrawLockedWorld();
  }

  Gui::SetTint(kWhite);
  ShowPageControls();
  if (worldIsPlayable && levelIsPlayable_) ShowPlayControl();
  if (configure::CTRLR()) DrawGlyphAtBottom(0.88f, CTRLR::DPAD);
}

void CMLevelChooser::ShowWorldTabs() const {
  const int stars = CMProgressTracker::CountAllStars();
  for (int world = 0; world < CMGlobals::MaxWorlds; ++world) {
    CMChooserLook::DrawWorldTab(world);
    if (Gui::InvisibleButton(CMChooserLook::WorldTabRect(world))) {
      AUDIO::PlayAccept();
      CMGlobals::SetWorldCursor(world);
    }
  }
  // The locks overhang their tabs, so they go on top of all.
  for (int world = 1; world < CMGlobals::MaxWorlds; ++world) {
    if (stars < CMProgressTracker::GetStarsRequiredForEachWorld(world)) CMChooserLook::DrawWorldLock(world);
  }
}

void CMLevelChooser::ShowRows() {
  // A resized screen may hold the list on fewer pages.
  pageNo_ = std::clamp(pageNo_, 0, MaxPages() - 1);
  AdjustCursorOnce();
  const int cursor = LevelCursor();
  const bool cursorIsOnPage = cursor >= FirstRowOfPage() && cursor < EndOfPage();
  // `unlockAll_` lets through locked rows and a cursor on another page alike.
  levelIsPlayable_ = unlockAll_ || (cursorIsOnPage && StateOf(cursor) != RowState::Locked);

  for (int row = FirstRowOfPage(); row < EndOfPage(); ++row) {
    const int line = row - FirstRowOfPage();
    CMChooserLook::DrawRow(line, *CMLevelChoice::GetLevel(row), StateOf(row), row == cursor);
    if (Gui::InvisibleButton(CMChooserLook::RowRect(line))) TapRow(row);
  }
}

// Looks only at the page on show, for the first open row that still lacks a timed completion. If
// there is none, the flag stays unset and the next drawing tries again.
void CMLevelChooser::AdjustCursorOnce() const {
  for (int row = FirstRowOfPage(); row < EndOfPage() && !cursorAdjustedOnce_; ++row) {
    const RowState state = StateOf(row);
    if (state != RowState::Untimed && state != RowState::New) continue;
    cursorAdjustedOnce_ = true;
    CMGlobals::SetLevelCursor(row);
  }
}

void CMLevelChooser::TapRow(int row) {
  AUDIO::PlayAccept();
  // Compared before the time and the cursor are overwritten below. Taps on one row at 10.0 and
  // 10.4 seconds choose it if it is playable; at 10.0 and 10.6 they only select it.
  const bool secondTap = row == LevelCursor() && Clock::Time() - lastTapTime_ < kDoubleTapSeconds;
  if (secondTap && levelIsPlayable_) Choose();
  lastTapTime_ = Clock::Time();
  CMGlobals::SetLevelCursor(row);
}

void CMLevelChooser::ShowPageControls() {
  if (pageNo_ > 0 && PageButton(false)) --pageNo_;
  if (pageNo_ < MaxPages() - 1 && PageButton(true)) ++pageNo_;
}

void CMLevelChooser::ShowPlayControl() {
  // The glyph is only a hint; the press itself is handled by `Accept()`.
  if (configure::CTRLR()) return DrawGlyphAtBottom(0.96f, CTRLR::A);

  const Rect rect = CMChooserLook::PlayButtonRect();
  if (Gui::Button(rect, "", OurStyles::BUTTONBASE(20))) {
    AUDIO::PlayAccept();
    Choose();
  }
  UIEffects::WigglingLabel(rect, "PLAY!", OurStyles::LABELCJ(16));
}

}  // namespace skyhook
