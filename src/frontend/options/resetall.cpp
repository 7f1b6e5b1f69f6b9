/*
 * Counts taps on a hidden spot and erases the preferences when there are enough. `OnFrame` raises
 * or clears the count, a routine lowers it once a second, and `OnGui` shows a warning from a
 * certain count on.
 */
#include "frontend/options/resetall.h"

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "frontend/scores/high_score_local_chart.h"

namespace skyhook {
namespace {

Rect HotSpot() { return MR::SRS(0.7f, 0.01f, 0.29f, 0.12f); }

}  // namespace

void resetall::DoResetAll() {
  Preferences::DeleteAll();

  // Both would otherwise write what they remember back into the preferences.
  CBM::I().ResetSavedCells();
  // The signal comes last, so that its listeners find the preferences and both of these already
  // reset.
  HighScoreLocalChart::ReloadAll();

  onReset.Emit();
}

Routine resetall::ForgetOldTaps() {
  while (true) {
    co_await Seconds(1);
    // Slow taps get nowhere: five a second gain four on balance, so the 33 needed take about eight
    // seconds.
    if (taps_ > 0) --taps_;
  }
}

void resetall::OnFrame() {
  if (!Input::PointerDown()) return;
  taps_ = HotSpot().Contains(Input::PointerGuiPosition()) ? taps_ + 1 : 0;
  if (taps_ <= RESET_COUNTER_REQUIRED) return;
  DoResetAll();
  taps_ = 0;
}

void resetall::OnGui() {
  if (taps_ < RESET_COUNTER_APPEARS) return;
  Gui::SetTint(kRed);
  // The result is ignored, since `OnFrame` has already counted the tap. The button is here for its
  // looks.
  Gui::Button(HotSpot(),
              Format("** WARNING! **\nKEEP TAPPING\nTO RESET ALL\n({0} OF {1})", taps_, RESET_COUNTER_REQUIRED),
              OurStyles::BUTTONBASE(8));
}

}  // namespace skyhook
