/*
 * Draws two labels from one title rectangle; the second uses the same rectangle moved down by half
 * its height.
 */
#include "combat/scenes/combat_heading.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"

namespace skyhook {

void DrawCombatHeading(int titleSize, std::string_view subtitle) {
  const Rect title = MR::SR(0.2f, 0.05f, 0.6f, 0.1f);
  Gui::Label(title, "COMBAT MODE", OurStyles::LABELCJ(titleSize));
  Gui::Label(title.Moved(0, title.height / 2), subtitle, OurStyles::LABELCJ(14));
}

}  // namespace skyhook
