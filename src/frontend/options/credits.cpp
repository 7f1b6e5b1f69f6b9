#include "frontend/options/credits.h"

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

void DrawPage(std::string_view title) {
  DrawMenuPanel(MR::SR(0.04f, 0.09f, 0.92f, 0.85f));
  Gui::Label(MR::SR(0.1f, 0.1f, 0.8f, 0.1f), title, OurStyles::LABELCJ(20));
}

}  // namespace

void credits::OnStart() {
  Escape::AttachToMenu(Object(), mainmenu::s_Options);
  Object().AddComponent<BuildDate>();
}

void credits::OnGui() {
  DrawPage("CREDITS");
  Gui::Label(MR::SR(0.1f, 0.22f, 0.8f, 0.68f), kCredits, OurStyles::LABELULX(14));
  if (Gui::InvisibleButton(MR::SR(0.7f, 0.475f, 0.3f, 0.05f))) STATE::GotoScene(mainmenu::s_Statistics);
}

void statisticsScene::OnStart() { Escape::AttachToMenu(Object(), mainmenu::s_Credits); }

void statisticsScene::OnGui() {
  DrawPage("STATISTICS");
  Gui::Label(MR::SR(0.1f, 0.2f, 0.8f, 0.75f), Statistics::GetPrintable(), OurStyles::LABELLJ(16));
}

}  // namespace skyhook
