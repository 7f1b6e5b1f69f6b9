/*
 * Congratulates the player and leads back to the chooser, by button or by Return. Both go through
 * the same function, and a line from a second component is drawn below the rows.
 */
#include "criticalmass/menus/criticalmass_improve.h"

#include "criticalmass/menus/cm_menu_page.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "frontend/online/motd_strings.h"

namespace skyhook {

void criticalmass_improve::DoImproveYourTimes() {
  AUDIO::PlayAccept();
  STATE::GotoScene(criticalmass_gamemenu::s_CriticalMassLevelChooser);
}

void criticalmass_improve::OnStart() {
  motd_ = Object().AddComponent<MOTDStrings>();
  Object().AddComponent<Escape>().WhereTo = mainmenu::s_CriticalMassGameMenu;
}

void criticalmass_improve::OnFrame() {
  age_ += Clock::DeltaTime();
  // Return has to wait out the debounce, so that a press meant for the screen before does not skip
  // this one. The button counts at once.
  if (age_ >= Debounce && Input::KeyDown(Key::Return)) DoImproveYourTimes();
}

void criticalmass_improve::OnGui() {
  // Covers rows 2 to 5: text in 2 and 3, a gap, and the button in 5.
  CMMenuPage::Draw(2, 5);
  Gui::Label(CMMenuPage::BRW(2), "You completed ALL the levels!", OurStyles::LABELCJ(16));
  Gui::Label(CMMenuPage::BRW(3), "Wanna try improve your times?", OurStyles::LABELCJ(16));

  const Rect button = CMMenuPage::BR(5);
  if (Gui::Button(button, "", OurStyles::BUTTONBASE(22))) DoImproveYourTimes();
  UIEffects::WigglingLabel(button, "IMPROVE!", OurStyles::LABELCJ(22));

  motd_->DrawManual(Clock::Time(), MR::SR(0.1f, 0.65f, 0.8f, 0.1f));
}

}  // namespace skyhook
