#include "rescue/landing/landed_indicator.h"

#include "framework/gui/our_styles.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void LandedIndicator::OnGui() {
  if (!STATE::YouAreLanded) return;
  Gui::SetTint(kGreen);
  STATE::GUILabelOutline(r_Landed, "* LANDED *", OurStyles::LABELCJ(12));
}

}  // namespace skyhook
