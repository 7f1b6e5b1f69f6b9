/*
 * Shows two buttons, each of which starts its lesson through `criticalmass_gamemenu::Play()`, with
 * T and S as shortcuts. The levels are built on the spot and not looked up in the chooser's list.
 */
#include "criticalmass/menus/criticalmass_tutorial.h"

#include "criticalmass/menus/cm_menu_page.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "engine/input/input.h"
#include "framework/gui/our_styles.h"
#include "framework/product/configure.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"

namespace skyhook {

void criticalmass_tutorial::DoThrottleTutorial() {
  criticalmass_gamemenu::Play({CMLevelType::TEMPLATE, {"002_LevelTutorialThrottle"}, "Throttle Tutorial"});
}

void criticalmass_tutorial::DoSteeringTutorial() {
  criticalmass_gamemenu::Play({CMLevelType::TEMPLATE, {"001_LevelTutorialSteering"}, "Steering Tutorial"});
}

void criticalmass_tutorial::OnStart() { Escape::AttachToMenu(Object(), mainmenu::s_CriticalMassGameMenu); }

void criticalmass_tutorial::OnFrame() {
  // Without a keyboard only the buttons work.
  if (!configure::hasKB()) return;
  if (Input::KeyDown(Key::T)) DoThrottleTutorial();
  if (Input::KeyDown(Key::S)) DoSteeringTutorial();
}

void criticalmass_tutorial::OnGui() {
  CMMenuPage::Draw(3, 5);
  const Rect title = CMMenuPage::TitleRect();
  // This second line is shifted down by 0.65 of the title's height, so the two rectangles overlap
  // a little.
  Gui::Label(title.Moved(0, 0.65f * title.height), "Tutorial Modes", OurStyles::LABELCJ(24));
  if (Gui::Button(CMMenuPage::BR(3), "Throttle", OurStyles::BUTTONBASE(22))) DoThrottleTutorial();
  if (Gui::Button(CMMenuPage::BR(5), "Steering", OurStyles::BUTTONBASE(22))) DoSteeringTutorial();
}

}  // namespace skyhook
