/*
 * Draws the build stamp as a grey label whenever the GUI hook runs.
 */
#include "framework/product/build_date.h"

#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"

namespace skyhook {

void BuildDate::OnGui() {
  Gui::SetTint(kGray);
  Gui::Label(MR::SRF(0.01f, 0.95f, 0.4f, 0.04f), s_BuildDate, OurStyles::LABELLJ(12));
}

}  // namespace skyhook
