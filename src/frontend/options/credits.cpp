/*
 * Draws the credits and the statistics, two pages that share a panel and a title through
 * `DrawPage` and then lay their own content over it. Escape leads back one level from each: from
 * the statistics to the credits, and from there to the options. The way forward is an invisible
 * button on the credits.
 */
#include "frontend/options/credits.h"

#include <algorithm>

#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/product/build_date.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/statistics.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {
namespace {

constexpr std::string_view kCredits = R"(Skyhook: Employee Rescue

Concept and programming:
  The Skyhook team

Inspiration and guidance:
  The lander games of old

Physics ideas and great support:
  Our playtesters

Thanks to everybody who tested my game and helped me fine-tune the Employee Rescue concept.

Beware of the ice machine... it attacks!)";

/// Text grows with the panel's width, so the page ends `widthsBelow` such widths below the screen fraction `y`.
void DrawPage(std::string_view title, float y, float widthsBelow) {
  Rect page = MR::SR(0.04f, 0.105f, 0.92f, 0.85f);
  // On a screen 1000 wide and 2000 high, the credits' 0.22 and 0.88 give 440 + 880 = 1320. On a
  // wide screen the sum would run past the page's usual end, which then wins.
  const float bottom = std::min(page.YMax(), y * MR::H() + widthsBelow * MR::W());

  // On a tall screen the page lies under the back icon, and starts below its caption.
  const Rect backIcon = Escape::IconRect();
  if (page.x < backIcon.XMax()) page.y = std::max(page.y, Escape::CaptionRect(backIcon).YMax());
  // The height comes last, from the final top: had it been set before the top moved down, the
  // bottom would have moved with it.
  page.height = bottom - page.y;
  DrawMenuPanel(page);
  Gui::Label(MR::SR(0.1f, 0.1f, 0.8f, 0.1f), title, OurStyles::LABELCJ(20));
}

void DrawPictureRow(const Rect& room, const std::vector<Asset<Texture>>& pictures) {
  // The pictures share the width equally, so four would get a quarter each. With none the quotient
  // means nothing, but the loop then does not run.
  Rect cell{room.x, room.y, room.width / static_cast<float>(pictures.size()), room.height};
  for (const Asset<Texture>& picture : pictures) {
    // The largest square that fits the cell, shrunk to 93 percent so that neighbours do not touch.
    Gui::DrawTexture(Rect::Around(cell.Center(), 0.93f * FitAspect(1, cell.Size())), picture);
    cell.x += cell.width;
  }
}

}  // namespace

void credits::OnStart() {
  Escape::AttachToMenu(Object(), mainmenu::s_Options);
  Object().AddComponent<BuildDate>();
}

void credits::OnGui() {
  DrawPage("CREDITS", 0.22f, 0.88f);
  Gui::Label(MR::SR(0.1f, 0.22f, 0.8f, 0.68f), kCredits, OurStyles::LABELULX(14));
  // From 0.475, a height of 0.05 centres the spot on the middle of the screen.
  if (Gui::InvisibleButton(MR::SR(0.7f, 0.475f, 0.3f, 0.05f))) STATE::GotoScene(mainmenu::s_Statistics);
}

void statisticsScene::OnStart() { Escape::AttachToMenu(Object(), mainmenu::s_Credits); }

void statisticsScene::OnGui() {
  DrawPage("STATISTICS", 0.575f, 0.22f);
  DrawPictureRow(MR::SR(0.09f, 0.21f, 0.82f, 0.16f), modePictures);
  Gui::Label(MR::SR(0.1f, 0.2f, 0.8f, 0.75f), Statistics::GetPrintable(), OurStyles::LABELLJ(16));
}

}  // namespace skyhook
