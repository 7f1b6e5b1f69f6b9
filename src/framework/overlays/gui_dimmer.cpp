/*
 * Darkens the screen through one shared GUIDimmer, which Dim creates on demand. Each call refills
 * a countdown that OnFrame runs down while it builds up the darkness, and OnGui draws until the
 * count is 0.
 */
#include "framework/overlays/gui_dimmer.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/pictures/lazy.h"

namespace skyhook {
namespace {

constexpr float kDarkness = 0.6f;
constexpr float kOnsetFrames = 4;
constexpr int kFramesPerCall = 3;

Ref<GUIDimmer> dimmer;

}  // namespace

void GUIDimmer::Dim() {
  if (!dimmer) dimmer = SceneObject::Create("GUIDimmer.Create(); --> via GUIDimmer.Dim();").AddComponent<GUIDimmer>();
  // Refilling to three rather than one keeps the count above 0 between calls, whether Dim runs
  // before or after OnFrame in a frame.
  dimmer->framesRemaining_ = kFramesPerCall;
}

void GUIDimmer::OnFrame() {
  if (framesRemaining_ > 0) {
    --framesRemaining_;
    // Steps of a quarter reach the full 0.6 in the fourth frame; once the countdown runs out, the
    // next onset starts from nothing.
    completeness_ = MoveTowards(completeness_, 1, 1 / kOnsetFrames);
  } else {
    completeness_ = 0;
  }
}

void GUIDimmer::OnGui() {
  if (framesRemaining_ == 0) return;
  Gui::SetDepth(MyGUIDepths::HUD_DIMMING);
  Gui::SetTint(kBlack.WithAlpha(kDarkness * completeness_));
  Gui::DrawTexture(Screen::Bounds(), LAZY::t2d_white32x32());
}

}  // namespace skyhook
