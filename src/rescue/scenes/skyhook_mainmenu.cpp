/*
 * Runs a title menu whose buttons and keys lead to the game menu, the high scores and the options.
 * OnStart first decides whether the menu is wanted at all, and if not, goes straight on to the
 * game menu. Otherwise it sets up the panels, the message ticker and the music, and from then on
 * OnFrame handles keys while OnGui draws the rows that BR lays out.
 */
#include "rescue/scenes/skyhook_mainmenu.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/sliding_message.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/panels/mainmenu_statistics_tracker.h"
#include "frontend/panels/social_panel.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

// The values are the row numbers that BR takes, so their order is the order on the screen from top
// to bottom.
enum Row { kTitleRow, kPlayRow, kScoresRow, kOptionsRow, kMessageRow };

constexpr int kButtonTextSize = 22;

void Open(const char* scene) {
  AUDIO::PlayAccept();
  STATE::GotoScene(scene);
}

// The square ends 0.01 of the screen's width short of the right edge, level with the play button.
Rect TickerRect() {
  const float side = 0.12f * MR::MINAXIS();
  return {0.99f * Screen::Size().x - side, skyhook_mainmenu::BR(kPlayRow).y, side, side};
}

void DrawTitle() {
  const Rect row = skyhook_mainmenu::BR(kTitleRow);
  Gui::Label({0, row.y - row.height / 4, Screen::Size().x, row.height * 1.25f}, "EMPLOYEE\nRESCUE",
             OurStyles::LABELCJ(28));
}

}  // namespace

Rect skyhook_mainmenu::MYSR(float x, float y, float width, float height) {
  return ProductConfiguration::ShowMobileUpsell() ? MR::SR(x, y, width, height) : MR::SRF(x, y, width, height);
}

// Row 1 starts at 0.2625 and row 4 at 0.75. A width of 0.6 leaves 0.2 on either side.
Rect skyhook_mainmenu::BR(int row) {
  const float width = MR::LS() ? 0.4f : 0.6f;
  return MYSR((1 - width) / 2, 0.1f + 0.1625f * row, width, 0.12f);
}

void skyhook_mainmenu::DoProceed() { STATE::GotoScene(mainmenu::s_SkyhookGameMenu); }

void skyhook_mainmenu::PassThrough() {
  Destroy(*this);
  DoProceed();
}

void skyhook_mainmenu::OnStart() {
  // The restart flag is read but not cleared, because the game menu needs it to skip itself in
  // turn.
  if (CBM::ImmediateRestart().bValue()) return PassThrough();
  HighLevelGameModeUtility::SelectEmployeeRescue();
  // This test follows the selection of the mode, so a television has it set before it passes
  // through.
  if (configure::TV()) return PassThrough();

  if (configure::hasTouch()) social_panel::Load(/*stackButtonsInPortrait=*/false);
  Escape::AttachToMenu(Object(), mainmenu::s_Mainmenu2018);
  motd_ = Object().AddComponent<MOTDStrings>();
  SlidingMessage::Reset();
  MyInput::Instance()->SetInputGameModeToMenus();
  MUSIC::MainmenuPlay();
  mainmenuStatisticsTracker::Create(TickerRect);
}

void skyhook_mainmenu::OnFrame() {
  if (Input::KeyDown(Key::Digit1) || MyInput::Instance()->AcceptButtonDown()) Open(mainmenu::s_SkyhookGameMenu);
  if (Input::KeyDown(Key::H) || Input::KeyDown(Key::S)) Open(mainmenu::s_SkyhookHighScores);
  if (Input::KeyDown(Key::O)) Open(mainmenu::s_Options);
}

void skyhook_mainmenu::OnGui() {
  DrawTitle();

  const GuiStyle& button = OurStyles::BUTTONBASE(kButtonTextSize);
  // The button is drawn without a caption and the label laid over it, so that the words can wiggle
  // while the button stays still.
  if (Gui::Button(BR(kPlayRow), "", button)) DoProceed();
  UIEffects::WigglingLabel(BR(kPlayRow), "PLAY!", OurStyles::LABELCJ(kButtonTextSize));
  if (Gui::Button(BR(kScoresRow), "HIGH SCORES", button)) Open(mainmenu::s_SkyhookHighScores);
  if (Gui::Button(BR(kOptionsRow), "OPTIONS", button)) Open(mainmenu::s_Options);

  const Rect row = BR(kMessageRow);
  motd_->DrawManual(Clock::Time(), {0.1f * Screen::Size().x, row.y, 0.8f * Screen::Size().x, row.height});
}

}  // namespace skyhook
