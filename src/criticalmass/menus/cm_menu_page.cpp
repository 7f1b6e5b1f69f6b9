/*
 * Places menu rows at even steps, and draws the title and a panel sized to the rows asked for.
 */
#include "criticalmass/menus/cm_menu_page.h"

#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook::CMMenuPage {
namespace {

/// This many rows take up half of the screen's height.
constexpr float ButtonCount = 6;

// Row 3 starts at 0.1 + 0.5 * 3 / 6 = 0.35.
float RowTop(int row) { return 0.1f + 0.5f * static_cast<float>(row) / ButtonCount; }

}  // namespace

Rect BR(int row) { return MR::SR(0.2f, RowTop(row), 0.6f, 0.1f); }

Rect BRW(int row) { return MR::SR(0.1f, RowTop(row), 0.8f, 0.1f); }

Rect TitleRect() { return MR::SRF(0, 0.1f, 1, 0.1f); }

void Draw(int firstRow, int lastRow) {
  // The extra 0.1 is the height of the last row, of which only the top is counted before.
  const Rect rows = MR::SR(0.1f, RowTop(firstRow), 0.8f, RowTop(lastRow) - RowTop(firstRow) + 0.1f);
  const float margin = 0.05f * MR::W();
  DrawMenuPanel(rows.Inset(-margin, -margin));
  Gui::Label(TitleRect(), "Critical Mass", OurStyles::LABELCJ(28));
}

}  // namespace skyhook::CMMenuPage
