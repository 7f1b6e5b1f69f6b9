/*
 * Draws the score of a finished level and turns a key, an on-screen button or a controller press
 * into one of two actions: play the current level again or go on to the next. OnFrame ages the
 * screen, and until that age passes Debounce neither OnFrame nor OnGui takes a choice. Either
 * choice ends in DoRetry or DoProceed, which destroys the component and hands over to COMBAT. The
 * controller's choice is kept in cursor_, which ReadController moves and ChoiceButton shows.
 */
#include "combat/scenes/combat_afteractionreport.h"

#include "combat/scenes/combat_heading.h"
#include "combat/scenes/combat_newgame.h"
#include "combat/state/combat.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy.h"
#include "framework/product/configure.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/state.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {
namespace {

const LazyTexture kMedal{"Textures/Combat/medal"};

void DrawResult() {
  DrawMenuPanel(MR::SR(0.17f, 0.05f, 0.66f, 0.48f));  // clear of the back button on a tall screen
  DrawCombatHeading(23, "AFTER ACTION REPORT");
  Gui::DrawTexture(Rect::Around(MR::SR(0, 0.19f, 1, 0.13f).Center(), Vec2(0.13f * MR::H())), kMedal());
  Gui::Label(MR::SR(0.2f, 0.3f, 0.6f, 0.1f), "MISSION COMPLETE!", OurStyles::LABELCJ(20));
  Gui::Label(MR::SR(0.2f, 0.4f, 0.6f, 0.1f), Format("SCORE:{0}", CBM::Combat::SimpleScoreOutput().iValue()),
             OurStyles::LABELCJ(20));
}

void DrawControllerHints() {
  CTRLR::DrawControllerButton(Screen::Size() * Vec2(0.39f, 0.93f), CTRLR::DPAD);
  CTRLR::DrawControllerButton(Screen::Size() * Vec2(0.47f, 0.93f), CTRLR::A);
}

}  // namespace

void combat_afteractionreport::DoRetry() {
  Destroy(*this);
  COMBAT::StartPlayingCurrentLevel();
}

void combat_afteractionreport::DoProceed() {
  Destroy(*this);
  COMBAT::DoGotoNextLevel();
}

void combat_afteractionreport::OnStart() {
  MyInput::Instance()->SetInputGameModeToMenus();
  Escape::AttachToMenu(Object(), combat_newgame::s_CombatModeStartGame);
}

void combat_afteractionreport::OnFrame() {
  age_ += Clock::DeltaTime();
  if (age_ <= Debounce) return;
  // With TV on, the R and Return keys are not read; the controller takes their place.
  if (configure::TV()) return ReadController();
  if (Input::KeyDown(Key::R)) DoRetry();
  if (Input::KeyDown(Key::Return)) DoProceed();
}

void combat_afteractionreport::ReadController() {
  const MyInput& input = *MyInput::Instance();
  const bool back = input.AxisY1GoUp() || input.AxisX1GoLeft();
  const bool forth = input.AxisY1GoDown() || input.AxisX1GoRight();
  // There are two choices, so a step in any direction means the other one: up from kRetry lands on
  // kProceed just as down does. Opposite directions in the same frame cancel out.
  if (back != forth) cursor_ = cursor_ == kRetry ? kProceed : kRetry;
  // Read after the move, so a direction and an accept in one frame act on the newly chosen side.
  if (input.AcceptButtonDown()) cursor_ == kRetry ? DoRetry() : DoProceed();
}

void combat_afteractionreport::OnGui() {
  DrawResult();
  if (age_ <= Debounce) return;
  OfferRetry(MR::SRR(0.05f, 0.75f, 0.4f, 0.18f));
  OfferProceed(MR::SRR(0.55f, 0.75f, 0.4f, 0.18f));
  if (configure::TV()) DrawControllerHints();
}

void combat_afteractionreport::OfferRetry(const Rect& rect) {
  // On the last level this side turns into a notice, and the other button takes over the retry:
  // its caption becomes RETRY, and DoGotoNextLevel ends up at the same level again.
  if (!COMBAT::AnyMoreLevels()) {
    DrawMenuPanel(rect.Inset(-0.025f * MR::W(), 0));
    Gui::Label(rect, "All combat missions\nare completed!", OurStyles::LABELCJ(14));
  } else if (ChoiceButton(rect, kRetry, configure::hasKB() ? "(R)ETRY" : "RETRY")) {
    DoRetry();
  }
}

void combat_afteractionreport::OfferProceed(const Rect& rect) {
  if (ChoiceButton(rect, kProceed, COMBAT::NextLevelButtonString())) DoProceed();
  const Rect lowerHalf{rect.x, rect.Center().y, rect.width, rect.height / 2};
  if (configure::hasKB()) Gui::Label(lowerHalf, "(Enter)", OurStyles::LABELCJ(14));
}

/// The box stands still; only its caption pulses.
bool combat_afteractionreport::ChoiceButton(const Rect& rect, Choice choice, std::string_view caption) const {
  // This adjustment is dropped again before the button is drawn; the second call below makes the
  // one that stays in force for the caption.
  STATE::AdjustGUIForCTRLRCursor(rect, choice, cursor_);
  Gui::ResetMatrix();
  const bool pressed = Gui::Button(rect, "", OurStyles::BUTTONBASE(20));

  const bool steered = STATE::AdjustGUIForCTRLRCursor(rect, choice, cursor_);
  // Wiggles only where the controller cursor made no adjustment, so the caption does not get both
  // movements at once.
  if (!steered && choice == kProceed) UIEffects::Wiggle(rect);
  Gui::Label(rect, caption, OurStyles::LABELCJ(20));
  Gui::ResetMatrix();
  return pressed;
}

}  // namespace skyhook
