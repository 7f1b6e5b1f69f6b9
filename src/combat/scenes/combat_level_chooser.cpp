/*
 * Lists the levels, marks the current and the locked ones, and starts the current one on the play
 * button, a controller press or a quick second tap on its row. OnStart either hands over to a
 * level at once or leaves the list running. OnGui lays out the rows and stores their rectangles in
 * allrects_, and OnFrame tests taps against them. The current level is not held here but in
 * COMBAT's cursor.
 */
#include "combat/scenes/combat_level_chooser.h"

#include "combat/scenes/combat_heading.h"
#include "combat/state/combat.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy.h"
#include "framework/product/configure.h"
#include "framework/product/product_configuration.h"
#include "framework/sound/audio.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {
namespace {

// Used as the last unlocked index, so it opens levels 0 to 256.
constexpr int kEveryLevel = 256;
constexpr Color kLockColor{0.6f, 0.2f, 0.2f};

// Fractions of the screen's height.
constexpr float kListTop = 0.2f;
constexpr float kListHeight = 0.55f;
constexpr float kRowInset = 0.008f;

void DoProceed() {
  AUDIO::PlayAccept();
  COMBAT::StartPlayingCurrentLevel();
}

void StepCursor(int steps) {
  AUDIO::PlayAccept();
  COMBAT::MoveLevelCursor(steps);
}

// UnlockedLevel is the last index allowed: at 2, row 2 is open and row 3 is locked.
bool IsLocked(int level) { return level > COMBAT::UnlockedLevel(); }

// The rows share a fixed height, so more levels make thinner rows. With 5 rows the pitch is 0.11,
// and row 2 starts at 0.2 + 0.22 = 0.42 before the inset. A tenth of each pitch is left as a gap.
Rect RowRect(int row, int rowCount) {
  const float pitch = kListHeight / rowCount;
  return MR::SR(0.2f, kListTop + pitch * row, 0.6f, 0.9f * pitch).Inset(0, kRowInset * MR::H());
}

void DrawRow(int level, const Rect& rect) {
  const bool current = level == COMBAT::CombatLevelCursor();
  Gui::SetTint(IsLocked(level) ? kGray : current ? kGreen : kWhite);
  Gui::Label(rect, "", OurStyles::BUTTONBASE(10));
  if (current) UIEffects::Wiggle(rect);
  Gui::Label(rect, COMBAT::GetLevelName(level), OurStyles::LABELCJ(10));
  // Ends the wiggle here, so that it does not carry over to the lock picture or the next row.
  Gui::ResetMatrix();

  if (!IsLocked(level)) return;
  Gui::SetTint(kLockColor);
  Gui::DrawTexture(CTRLR::GetRect(rect.XMax(), rect.Center().y, CTRLR::A), LAZY::t2d_locked_diagonal());
}

void OfferPlayButton() {
  const Rect button = MR::SRR(0.6f, 0.85f, 0.3f, 0.14f);
  Gui::SetTint(kWhite);
  if (Gui::Button(button, "PLAY!", OurStyles::BUTTONBASE(20))) DoProceed();
  if (configure::TV()) CTRLR::DrawControllerButton(button.Position(), CTRLR::A);
}

}  // namespace

void CombatLevelChooser::OnStart() {
  if (CBM::ImmediateRestart().bValue()) {
    Destroy(*this);
    // Cleared before the level starts, so that one request gives one restart and the next visit
    // shows the list.
    CBM::ImmediateRestart().SetbValue(false);
    return DoProceed();
  }
  // UnlockLevelAfter sets this when a completed level opens a new one. Clearing it keeps the
  // cursor from moving again on the next visit.
  if (CBM::Combat::IncrementCursor().bValue()) {
    CBM::Combat::IncrementCursor().SetbValue(false);
    COMBAT::MoveLevelCursor(1);
  }
  Log::Info("Found {} combat levels in CombatLevels/...", COMBAT::LevelCount());

  // With only level 0 unlocked there is nothing to choose. The flag is static, so it outlives this
  // component and the list does show on a later visit. With no levels at all, DoProceed ends in
  // COMBAT's error overlay.
  const bool firstStart = COMBAT::UnlockedLevel() == 0 && !DidNoChoiceTeleport;
  if (firstStart || COMBAT::LevelCount() == 0) {
    DidNoChoiceTeleport = true;
    SetEnabled(false);
    DoProceed();
  }
}

void CombatLevelChooser::OnFrame() {
  MatchRowsToLevels();
  if (ProductConfiguration::EnableEverything()) {
    CBM::Combat::UnlockedLevel().SetiValueIfDifferent(kEveryLevel);
    CBM::Combat::EnableDebugLevels().SetbValueIfDifferent(true);
  }

  const MyInput& input = *MyInput::Instance();
  if (input.AcceptButtonDown()) DoProceed();
  if (input.AxisY1GoUp()) StepCursor(-1);
  if (input.AxisY1GoDown()) StepCursor(1);
  // MoveLevelCursor ignores locks and can step one past the last level, so the cursor is brought
  // back here before the frame goes on.
  COMBAT::ConstrainLevelCursor();

  lastTapTime_ += Clock::DeltaTime();
  if (!Input::PointerDown()) return;
  for (int row = 0; row < std::ssize(allrects_); ++row) {
    if (allrects_[row].Contains(Input::PointerGuiPosition())) Tap(row);
  }
}

// The number of levels can change while the list is showing, because OnFrame may enable the debug
// levels.
void CombatLevelChooser::MatchRowsToLevels() {
  const int count = COMBAT::LevelCount();
  if (count != std::ssize(allrects_)) allrects_.assign(count, Rect{});
}

void CombatLevelChooser::Tap(int row) {
  if (IsLocked(row)) return AUDIO::PlayDenied();
  AUDIO::PlayAccept();
  COMBAT::SetCombatLevelCursor(row);
  // Tested before the two fields below are overwritten. A second tap on row 3 after 0.4 seconds
  // starts it; after 0.7 seconds it only selects it again. A tap on a locked row returns earlier
  // and leaves both fields as they were.
  if (row == lastTapIndex_ && lastTapTime_ < doubleTapTime) DoProceed();
  lastTapTime_ = 0;
  lastTapIndex_ = row;
}

void CombatLevelChooser::OnGui() {
  MatchRowsToLevels();
  DrawMenuPanel(MR::SR(0.17f, 0.05f, 0.66f, 0.72f));  // clear of the back button on a tall screen
  DrawCombatHeading(18, "CHOOSE LEVEL");
  const int count = static_cast<int>(allrects_.size());
  for (int row = 0; row < count; ++row) {
    allrects_[row] = RowRect(row, count);
    DrawRow(row, allrects_[row]);
  }
  OfferPlayButton();
}

}  // namespace skyhook
