/*
 * Draws and changes the sound levels and the swapped controls. The drawing functions read the
 * settings on each pass and keep no copy, so several screens can use them without getting out of
 * step. Every change of a level passes through `StepEffects` or `StepMusic`, which store it first
 * and play the accept sound last.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/pictures/lazy.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/options/options.h"

namespace skyhook {
namespace {

constexpr int kLoudestStep = 3;

void StepEffects(int by) {
  // Cycling on from the loudest step passes 4 here; the wrap to the start is left to `SETTINGS`.
  SETTINGS::SetSFXValue(SETTINGS::SFXValue() + by);
  AUDIO::PlayAccept();
}

/// A piece takes its volume when it starts, so the one that belongs to the scene starts over.
void StepMusic(int by) {
  SETTINGS::SetBGMValue(SETTINGS::BGMValue() + by);
  MUSIC::StopAll();
  // The scene's name decides which piece starts again, so a renamed scene can end up with the
  // other one.
  if (Contains(Scenes::ActiveName(), "play")) {
    MUSIC::PlayingPlay();
  } else {
    MUSIC::MainmenuPlay();
  }
  AUDIO::PlayAccept();
}

void DrawSoundCell(const Rect& cell, std::string_view caption, int step, bool wiggle) {
  // Callers may have left a tint or a matrix behind. The matrix is reset again after the caption,
  // so that only the caption wiggles and the icon keeps still.
  Gui::SetTint(kWhite);
  Gui::ResetMatrix();
  if (wiggle) UIEffects::Wiggle(cell);
  Gui::Label({cell.x, cell.y, cell.width * 0.67f, cell.height}, caption, OurStyles::LABELCJ(14));
  Gui::ResetMatrix();

  // In a cell of 300 by 100 the side is min(100, 70) = 70, and the icon spans 200 to 270, beside a
  // caption that is 201 wide.
  const float side = std::min(cell.width / 3, cell.height * 0.7f);
  const Rect icon{cell.x + cell.width * 0.9f - side, cell.Center().y - side / 2, side, side};
  // The clamp keeps a stored value outside 0 to 3 from reading past the four pictures.
  Gui::DrawTexture(icon, LAZY::t2d_speakers()[std::clamp(step, 0, kLoudestStep)]);
}

// `caption` needs a {0}, where YES or NO goes.
bool SwapButton(const Rect& rect, std::string_view caption, bool swapped) {
  return Gui::Button(rect, Format(caption, swapped ? "YES" : "NO"), OurStyles::BUTTONBASE(16));
}

}  // namespace

void options::DrawSoundControls(const Rect& r) {
  // Two cells of 45 percent with a tenth between them: a width of 200 gives 0 to 90 and 110 to
  // 200.
  const Rect left{r.x, r.y, r.width * 0.45f, r.height};
  DrawSFX(left, false);
  DrawBGM(left.Moved(r.width * 0.55f, 0), false);
}

void options::DrawSFX(const Rect& r, bool wiggle) {
  // The button has no caption and is drawn first, so the cell lies on top of it. A press is
  // handled before the cell is drawn, which therefore shows the new level at once.
  if (Gui::Button(r, "", OurStyles::BUTTONBASE(16))) Cycle_SFX();
  DrawSoundCell(r, "SFX", SETTINGS::SFXValue(), wiggle);
}

void options::DrawBGM(const Rect& r, bool wiggle) {
  if (Gui::Button(r, "", OurStyles::BUTTONBASE(16))) Cycle_BGM();
  DrawSoundCell(r, "BGM", SETTINGS::BGMValue(), wiggle);
}

// The engine count is tested before the button is drawn, so one call draws at most one button, and
// none for a count other than 1 or 2.
void options::DrawFlipControls(const Rect& r, int engineCount) {
  // The buttons' setting is on by default, so to the player it is off that means swapped.
  if (engineCount == 2 && SwapButton(r, "SWAP BUTTONS: {0}", !SETTINGS::SwapControlsDualButtons())) SwapButtons();
  if (engineCount == 1 && SwapButton(r, "SWAP SLIDER: {0}", SETTINGS::SwapControlsBottomSlider())) SwapSlider();
}

void options::Cycle_SFX() { StepEffects(1); }

void options::Reduce_SFX() {
  // At the end of the range nothing happens, not even the sound. For the music this also spares
  // the piece a needless restart.
  if (SETTINGS::SFXValue() > 0) StepEffects(-1);
}

void options::Increase_SFX() {
  if (SETTINGS::SFXValue() < kLoudestStep) StepEffects(1);
}

void options::Cycle_BGM() { StepMusic(1); }

void options::Reduce_BGM() {
  if (SETTINGS::BGMValue() > 0) StepMusic(-1);
}

void options::Increase_BGM() {
  if (SETTINGS::BGMValue() < kLoudestStep) StepMusic(1);
}

void options::SwapSlider() {
  SETTINGS::SetSwapControlsBottomSlider(!SETTINGS::SwapControlsBottomSlider());
  AUDIO::PlayAccept();
}

void options::SwapButtons() {
  SETTINGS::SetSwapControlsDualButtons(!SETTINGS::SwapControlsDualButtons());
  AUDIO::PlayAccept();
}

}  // namespace skyhook
