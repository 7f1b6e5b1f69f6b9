/*
 * Shows the grid of difficulties by engine count and starts a mission from it. The choice is kept
 * in SETTINGS rather than in the component: OnStart brings it within what is unlocked, OnFrame
 * moves it by key or stick, and a press on an unlocked cell in DrawCell overwrites it. Keys, cells
 * and the early exits of OnStart all end in BeginPlaying, which reads the stored difficulty, so
 * difficulty and engine count have to be stored before it is called.
 */
#include "rescue/scenes/skyhook_gamemenu.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/pictures/lazy.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/panels/text_plate.h"
#include "frontend/startup/high_level_game_mode_utility.h"
#include "rescue/state/flight_state.h"
#include "rescue/valley/level_maker_space_taxi.h"

namespace skyhook {
namespace {

using ProductConfiguration::EnableSingleEngine;

constexpr int kCellTextSize = 16;

// The enumerator's value doubles as a row number counted from 0, so the casts here and in OnGui
// rely on the difficulties being numbered without gaps.
int ChosenRow() { return static_cast<int>(SETTINGS::SkyhookDifficulty()); }
void ChooseRow(int row) { SETTINGS::SetSkyhookDifficulty(static_cast<SkyhookDifficultyType>(row)); }

/// Wins at the highest difficulty unlock more than there are, so the count is capped.
int LastUnlockedRow() {
  // The setting is a count and the result a row, hence the 1 taken off: a count of 3 gives row 2.
  // The lower bound keeps row 0 open even when the count is 0.
  return std::clamp(SETTINGS::MaxDifficultyAvailable(SETTINGS::EngineCount()), 1, kDifficultyCount) - 1;
}

// The engine count is settled first, because LastUnlockedRow reads it. If row 4 is stored but the
// count for those engines is 3, the choice drops to row 2.
void KeepChoiceUnlocked() {
  const bool singleEngineIsOpen = EnableSingleEngine() && SETTINGS::AvailableSingleEngineDifficulties() > 0;
  if (SETTINGS::EngineCount() != 1 || !singleEngineIsOpen) SETTINGS::SetEngineCount(2);
  ChooseRow(std::clamp(ChosenRow(), 0, LastUnlockedRow()));
}

// A step past either end is refused with a sound and does not wrap around; from row 0, a step of
// -1 gives -1 and leaves the choice alone.
void MoveChoice(int rows) {
  const int row = ChosenRow() + rows;
  if (row < 0 || row > LastUnlockedRow()) return AUDIO::PlayCancel();
  AUDIO::PlayAccept();
  ChooseRow(row);
}

/// Row 1 holds the column heads and the difficulties follow. Two engines stand on the left.
Rect MBR_NEW(int row, int column) { return MR::SR(0.5f * column + 0.05f, 0.14f * row + 0.1f, 0.4f, 0.1f); }

// Adding 2 skips the row of column heads, so the first difficulty lies at 0.14 * 2 + 0.1 = 0.38.
// Two engines give column 0 and one engine column 1. Without the one-engine column no heads are
// drawn, so the cell is centred and moves up by 0.6 of its height.
Rect CellRect(int engines, SkyhookDifficultyType difficulty) {
  const Rect cell = MBR_NEW(static_cast<int>(difficulty) + 2, 2 - engines);
  if (EnableSingleEngine()) return cell;
  return {(Screen::Size().x - cell.width) / 2, cell.y - 0.6f * cell.height, cell.width, cell.height};
}

/// Straddles the cell's right edge, but stops at the screen's, which it would pass in the right column of a tall one.
void DrawLockIcon(const Rect& cell) {
  const float side = 0.7f * cell.height;
  const float x = std::min(cell.XMax() - side / 2, Screen::Size().x - side);
  Gui::DrawTexture({x, cell.y + side / 2, side, side}, LAZY::t2d_locked_diagonal());
}

std::string Caption(int engines, SkyhookDifficultyType difficulty) {
  if (difficulty == SkyhookDifficultyType::CASUAL) return "(Tutorial)";
  const int completed = Statistics::GetSkyhookPlayCount(engines, difficulty);
  return completed >= 1 ? Format("Completed: {0}", completed) : "...";
}

/// The cell of the current choice pulses.
void TryWiggle(const Rect& cell, int engines, SkyhookDifficultyType difficulty) {
  if (engines == SETTINGS::EngineCount() && difficulty == SETTINGS::SkyhookDifficulty()) UIEffects::Wiggle(cell);
}

// The matrix is reset between the two labels, so the name pulses while the caption below it stays
// still. The caption starts at 0.42 of the cell's height and is 0.525 high, which ends it at about
// 0.945, still inside the cell.
void DrawCellTexts(const Rect& cell, int engines, SkyhookDifficultyType difficulty) {
  TryWiggle(cell, engines, difficulty);
  const Rect name{cell.x, cell.y, cell.width, 0.75f * cell.height};
  Gui::Label(name, NameOf(difficulty), OurStyles::LABELCJ(kCellTextSize));
  Gui::ResetMatrix();

  const float height = 0.7f * name.height;
  Gui::Label({name.x, name.y + 0.8f * height, name.width, height}, Caption(engines, difficulty), OurStyles::LABELCJ(9));
}

}  // namespace

void skyhook_gamemenu::OnStart() {
  // The flag is cleared as it is used, or the next visit to this menu would skip it too. Engine
  // count and difficulty stay as they were stored.
  if (CBM::ImmediateRestart().bValue()) {
    Destroy(*this);
    CBM::ImmediateRestart().SetbValue(false);
    return BeginPlaying();
  }
  HighLevelGameModeUtility::SelectEmployeeRescue();
  MyInput::Instance()->SetInputGameModeToMenus();
  MUSIC::MainmenuPlay();
  // With nothing to choose, the menu is skipped. The difficulty is set before the start because
  // BeginPlaying reads it to decide on the two switches.
  if (SETTINGS::OnlyOnePossibility()) {
    Destroy(*this);
    SETTINGS::SetSkyhookDifficulty(SkyhookDifficultyType::CASUAL);
    return BeginDoubleEngine();
  }
  // Where the product lacks the switches the reference stays null, which DrawTitle tests for.
  if (ProductConfiguration::EnableSkyhookDifficultyButtons()) assistance_ = Object().AddComponent<AssistancePanel>();
  escape_ = Escape::AttachToMenu(Object(), configure::TV() ? mainmenu::s_Mainmenu2018 : mainmenu::s_SkyhookMainmenu);
  LevelMakerSpaceTaxi::DesiredCeilingHeight = 0;
  KeepChoiceUnlocked();
}

void skyhook_gamemenu::OnFrame() {
  const MyInput& input = *MyInput::Instance();
  if (input.AcceptButtonDown()) Begin(SETTINGS::EngineCount());
  if (input.AxisY1GoUp()) MoveChoice(-1);
  if (input.AxisY1GoDown()) MoveChoice(1);
  if (Input::KeyDown(Key::B)) {
    AUDIO::PlayAccept();
    SETTINGS::SetPogoBrakeEnabled(!SETTINGS::PogoBrakeEnabled());
  }
  // The one-engine ship has controls only where it is offered.
  if (Input::KeyDown(Key::Digit1) && EnableSingleEngine()) BeginSingleEngine();
  if (Input::KeyDown(Key::Digit2)) BeginDoubleEngine();
}

void skyhook_gamemenu::Begin(int engines) { engines == 1 ? BeginSingleEngine() : BeginDoubleEngine(); }

void skyhook_gamemenu::BeginSingleEngine() {
  AppEventHelper::EmployeeRescueBeginSingleEngine();
  SETTINGS::Select1Engine();
  BeginPlaying();
}

void skyhook_gamemenu::BeginDoubleEngine() {
  AppEventHelper::EmployeeRescueBeginDoubleEngine();
  SETTINGS::Select2Engine();
  BeginPlaying();
}

// The callers with a new engine count have selected it by now; an immediate restart keeps the old
// one. The route leads through the tutorial scene whatever the difficulty is.
void skyhook_gamemenu::BeginPlaying() {
  AUDIO::PlayAccept();
  STATE::ResetMissionTimer();
  // Here the stored switches are overwritten, with the brake off and the anchor on, whatever the
  // player had set before.
  if (configure::TV() || SETTINGS::SkyhookDifficulty() == SkyhookDifficultyType::CASUAL) {
    SETTINGS::SetPogoBrakeEnabled(false);
    SETTINGS::SetEnableCameraAnchor(true);
  }
  Destroy(escape_);
  STATE::GotoScene(mainmenu::s_SkyhookTutorial);
  MUSIC::MainmenuStop();
}

void skyhook_gamemenu::OnGui() {
  DrawTitle();
  Gui::SetTint(kWhite);
  if (EnableSingleEngine()) {
    Gui::Label(MBR_NEW(1, 0), "Double Engine\n(a bit easier)", OurStyles::LABELCJ(kCellTextSize));
    Gui::Label(MBR_NEW(1, 1), "Single Engine\n(difficult)", OurStyles::LABELCJ(kCellTextSize));
  }
  for (int row = 0; row < kDifficultyCount; ++row) {
    if (EnableSingleEngine()) DrawCell(1, static_cast<SkyhookDifficultyType>(row));
    DrawCell(2, static_cast<SkyhookDifficultyType>(row));
  }
  // The last cell may have left the tint gray.
  Gui::SetTint(kWhite);
  if (configure::hasKB()) {
    // On a tall screen the islands of the backdrop drift behind the hint.
    const Rect hint = MR::SRS(0.01f, 0.93f, 0.98f, 0.04f);
    constexpr std::string_view kHint = "Press [Return] To Start Game!";
    DrawSnugPlate(hint, kHint, OurStyles::LABELCJ(14));
    Gui::Label(hint, kHint, OurStyles::LABELCJ(14));
  }
}

void skyhook_gamemenu::DrawTitle() const {
  Gui::SetTint(kCyan);
  const Rect title = MR::SRS(0.2f, 0.12f, 0.6f, 0.15f);
  if (assistance_ && assistance_->ReminderShows()) return assistance_->DrawReminder(title);
  Gui::Label(title, "Choose A Difficulty", OurStyles::LABELCJ(18));
}

// A locked cell is still a real button, so that a press on it can be answered with a sound. The
// limit is asked for the cell's own engine count, not the chosen one: a count of 3 opens rows 0 to
// 2 of that column.
void skyhook_gamemenu::DrawCell(int engines, SkyhookDifficultyType difficulty) {
  const Rect cell = CellRect(engines, difficulty);
  const bool unlocked = static_cast<int>(difficulty) < SETTINGS::MaxDifficultyAvailable(engines);
  Gui::SetTint(unlocked ? kWhite : kGray);
  const bool pressed = Gui::Button(cell, "", OurStyles::BUTTONBASE(kCellTextSize));
  if (!unlocked) {
    if (pressed) AUDIO::PlayDenied();
    DrawLockIcon(cell);
  } else if (pressed) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    Begin(engines);
  }
  DrawCellTexts(cell, engines, difficulty);
}

}  // namespace skyhook
