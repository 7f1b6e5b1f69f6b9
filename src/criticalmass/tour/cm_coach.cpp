#include "criticalmass/tour/cm_coach.h"

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/rocket/cm_input_fan.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/product/configure.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

/// As a share of the screen's height.
constexpr float kGapOverFans = 0.005f;

}  // namespace

void CMCoach::Describe(Fields<CMCoach>& fields) {
  fields.Add("withKeys", &CMCoach::withKeys);
  fields.Add("withController", &CMCoach::withController);
  fields.Add("withTouch", &CMCoach::withTouch);
  fields.Add("fetching", &CMCoach::fetching);
  fields.Add("carrying", &CMCoach::carrying);
}

const std::string& CMCoach::Advice() const {
  if (CMGlobals::MissionTimerRunning) return CMGlobals::cmlc->IsPayloadCaptured() ? carrying : fetching;
  if (configure::hasTouch()) return withTouch;
  return configure::CTRLR() ? withController : withKeys;
}

void CMCoach::OnGui() {
  if (Clock::IsPaused() || !CMGlobals::IsEntireGameReadyToPlay() || !CMGlobals::cmpc->Enabled()) return;
  // Low down, where the camera shows the most ground, and clear of the fans.
  Rect panel = MR::LS() ? MR::SR(-0.05f, -0.21f, 1.1f, 0.12f) : MR::SR(0.06f, -0.11f, 0.88f, 0.08f);
  panel.y += SkyhookUIButtons::r_Radar.YMax();
  // Where the fans stand higher, as they do on some phones, the panel rises above their captions.
  if (configure::hasTouch() && CMGlobals::cmpc->cmif) {
    panel.y = std::min(panel.y, CMGlobals::cmpc->cmif->Top() - kGapOverFans * Screen::Size().y - panel.height);
  }
  Gui::Label(panel, "", OurStyles::BOXBASE(12));
  Gui::Label(panel.Inset(panel.height / 6, 0), Advice(), OurStyles::LABELCJ(16));
}

}  // namespace skyhook
