/*
 * Draws the parts that several menus have in common; the functions keep no state and place
 * everything anew on each pass.
 */
#include "frontend/panels/menu_panel.h"

#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"

namespace skyhook {

void DrawMenuPanel(const Rect& rect) {
  // A greater depth lies further back.
  Gui::SetDepth(MyGUIDepths::DEFAULT + 1);
  Gui::Label(rect, "", GuiSkin::Base().box);
  Gui::SetDepth(MyGUIDepths::DEFAULT);
}

void DrawLogo(const Rect& room) {
  const Asset<Texture> logo = Resources::Load<Texture>("Textures/Menu/logo");
  // Divided as floats, since whole numbers would turn 3:2 into 1.
  const float aspect = static_cast<float>(logo->Width()) / static_cast<float>(logo->Height());
  Gui::DrawTexture(Rect::Around(room.Center(), FitAspect(aspect, room.Size())), logo);
}

void DrawControllerHints(CTRLR::Glyph directions) {
  // Only the position counts, so the size is zero; 0.45 and 0.55 lie evenly about the middle.
  CTRLR::DrawControllerButton(MR::SR(0.45f, 0.93f, 0, 0).Position(), directions);
  CTRLR::DrawControllerButton(MR::SR(0.55f, 0.93f, 0, 0).Position(), CTRLR::A);
}

}  // namespace skyhook
