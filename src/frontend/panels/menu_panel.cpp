#include "frontend/panels/menu_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/my_gui_depths.h"

namespace skyhook {

void DrawMenuPanel(const Rect& rect) {
  Gui::SetDepth(MyGUIDepths::DEFAULT + 1);
  Gui::Label(rect, "", GuiSkin::Base().box);
  Gui::SetDepth(MyGUIDepths::DEFAULT);
}

}  // namespace skyhook
