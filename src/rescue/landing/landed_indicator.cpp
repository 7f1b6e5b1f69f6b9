/*
 * Draws a green label on a plate, the plate first so that the text stays on top, in the rectangle
 * that others keep up to date.
 */
#include "rescue/landing/landed_indicator.h"

#include "framework/gui/our_styles.h"
#include "frontend/panels/text_plate.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void LandedIndicator::OnGui() {
  if (!STATE::YouAreLanded || STATE::YouAreDead()) return;
  constexpr std::string_view kText = "* LANDED *";
  DrawSnugPlate(r_Landed, kText, OurStyles::LABELCJ(12));
  Gui::SetTint(kGreen);
  Gui::Label(r_Landed, kText, OurStyles::LABELCJ(12));
}

}  // namespace skyhook
