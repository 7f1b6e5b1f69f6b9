/*
 * Runs the television's sound menu. `OnFrame` turns the controller's input into moves of the
 * cursor or into calls of the static functions in `options`, and `OnGui` draws the two cells with
 * that class's functions too. The levels live in the settings, so the cursor is the only state
 * here.
 */
#include "frontend/options/options_tv.h"

#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/my_input.h"
#include "framework/product/build_date.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/options/options.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {

void options_tv::OnStart() {
  Object().AddComponent<BuildDate>();
  MUSIC::MainmenuPlay();
  Escape::AttachToMenu(Object());
}

void options_tv::OnFrame() {
  const MyInput& input = *MyInput::Instance();
  // With two rows, up and down come to the same thing: each goes to the other row, so the cursor
  // wraps at both ends.
  if (input.AxisY1GoUp()) MoveCursor();
  if (input.AxisY1GoDown()) MoveCursor();

  const bool music = cursor_ == kMusic;
  // Left and right stop at the ends of the range, while accept goes round.
  if (input.AxisX1GoLeft()) music ? options::Reduce_BGM() : options::Reduce_SFX();
  if (input.AxisX1GoRight()) music ? options::Increase_BGM() : options::Increase_SFX();
  if (input.AcceptButtonDown()) music ? options::Cycle_BGM() : options::Cycle_SFX();
}

void options_tv::MoveCursor() {
  cursor_ = cursor_ == kEffects ? kMusic : kEffects;
  AUDIO::PlayAccept();
}

void options_tv::OnGui() {
  DrawMenuPanel(MR::SR(0.165f, 0.045f, 0.67f, 0.69f));
  DrawLogo(MR::SR(0.22f, 0.55f, 0.56f, 0.15f));
  Gui::Label(MR::SR(0.2f, 0.05f, 0.6f, 0.11f), "SKYHOOK OPTIONS", OurStyles::LABELCJ(20));

  const auto drawRow = [this](Row row, float y, void (*drawCell)(const Rect&, bool)) {
    const Rect rect = MR::SR(0.35f, y, 0.3f, 0.11f);
    STATE::AdjustGUIForCTRLRCursor(rect, row, cursor_);
    // The cell starts from a plain matrix, whatever the cursor call above has left. The flag then
    // makes the chosen row's caption wiggle.
    Gui::ResetMatrix();
    drawCell(rect, cursor_ == row);
  };
  drawRow(kEffects, 0.25f, options::DrawSFX);
  drawRow(kMusic, 0.42f, options::DrawBGM);

  DrawControllerHints(CTRLR::DPAD);
}

}  // namespace skyhook
