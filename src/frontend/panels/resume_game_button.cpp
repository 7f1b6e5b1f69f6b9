/*
 * Draws the pause overlay whenever the time scale is close to 0 and ends the pause by setting it
 * back to 1. OnGui draws the touch button and OnFrame watches the controller's, and both finish in
 * DoResume.
 */
#include "frontend/panels/resume_game_button.h"

#include "engine/base/clock.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/gui_dimmer.h"
#include "framework/pictures/ctrlr.h"
#include "framework/product/configure.h"
#include "framework/settings/settings.h"
#include "frontend/options/options.h"

namespace skyhook {
namespace {

// The test is a less-than, so a scale of 0.0005 counts as paused and one of 0.001 does not.
constexpr float kPausedBelowTimeScale = 0.001f;

// A row is 0.1 high, so tops at 0.35, 0.5 and 0.65 leave gaps of 0.05.
Rect Row(float y) { return MR::SR(0.2f, y, 0.6f, 0.1f); }

void DrawResumeButton(const Rect& rect) {
  // The button has no text of its own, because the wiggling label is drawn over it.
  if (Gui::Button(rect, "", OurStyles::BUTTONBASE(16))) ResumeGameButton::DoResume();
  UIEffects::WigglingLabel(rect, "RESUME GAME", OurStyles::LABELCJ(16));
  if (configure::CTRLR()) CTRLR::DrawControllerButton(rect.XMax(), rect.YMax(), CTRLR::B);
}

}  // namespace

void ResumeGameButton::DoResume() { Clock::SetTimeScale(1); }

void ResumeGameButton::OnFrame() {
  if (configure::CTRLR() && MyInput::Instance()->Button2Down()) DoResume();
}

void ResumeGameButton::OnGui() {
  if (Clock::TimeScale() >= kPausedBelowTimeScale) return;
  GUIDimmer::Dim();
  Gui::SetDepth(MyGUIDepths::ESCAPE);
  if (!configure::TV()) {
    options::DrawSoundControls(Row(0.5f));
    if (EnableFlipControlsButton) options::DrawFlipControls(Row(0.65f), SETTINGS::EngineCount());
  }
  DrawResumeButton(Row(0.35f));
}

}  // namespace skyhook
