/*
 * Runs the list menu from two inputs that end in the same place. OnFrame moves the stored choice
 * by the controller's axis, while OnUserIntent sets it from a pressed button; Dispatch then goes
 * to the scene at that index. The choice lives in a cell and not in this class, which is why the
 * handlers can be static.
 */
#include "frontend/menus/mainmenu3.h"

#include <array>

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "framework/input/my_input.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {
namespace {

struct Entry {
  std::string_view intent;
  const char* scene;
};

constexpr int MAINMENU3_MAXIMUM = 4;
// The index in this table is the value that the cell stores, so the order here must match the
// order of the buttons on the screen.
constexpr std::array<Entry, MAINMENU3_MAXIMUM> kEntries = {{{"Button1", mainmenu::s_CriticalMassGameMenu},
                                                            {"Button2", mainmenu::s_SkyhookMainmenu},
                                                            {"Button3", mainmenu::s_CombatModeGameMenu},
                                                            {"Button4", mainmenu::s_Options}}};
// The options have to stay last for this to hold. OnStart resets a stored choice of 3 to 0.
constexpr int kOptionsEntry = MAINMENU3_MAXIMUM - 1;

/// So long the accept button is ignored, lest the press that left the last screen carries on through this one.
constexpr float kDeafSeconds = 0.25f;

int Choice() { return CBM::Mainmenu3LastChoice().iValue(); }
void Choose(int entry) { CBM::Mainmenu3LastChoice().SetiValue(entry); }

void MoveChoice(int by) {
  // Adding the count keeps the left side of % from being negative: up from 0 gives (0 - 1 + 4) % 4
  // = 3, and down from 3 gives 8 % 4 = 0.
  Choose((Choice() + by + MAINMENU3_MAXIMUM) % MAINMENU3_MAXIMUM);
  AUDIO::PlayAccept();
}

}  // namespace

void mainmenu3::OnEnable() { CBM::UserIntent().OnChanged.Connect(*this, OnUserIntent); }
void mainmenu3::OnDisable() { CBM::UserIntent().OnChanged.Disconnect(*this); }

void mainmenu3::OnStart() {
  MainMenuShell::OnStart();
  openedAt_ = Clock::PreciseTime();

  // A player who comes back from the options wants to play.
  if (Choice() < 0 || Choice() >= kOptionsEntry) Choose(0);
}

void mainmenu3::OnFrame() {
  const MyInput& input = *MyInput::Instance();
  if (input.AxisY1GoUp()) MoveChoice(-1);
  if (input.AxisY1GoDown()) MoveChoice(1);
  // The wait holds back the accept button alone; moving the choice works from the first frame.
  if (Clock::PreciseTime() - openedAt_ > kDeafSeconds && input.AcceptButtonDown()) Dispatch();
  MainMenuShell::OnFrame();
}

void mainmenu3::OnGui() {
  MainMenuShell::OnGui();
  if (configure::TV()) DrawControllerHints(CTRLR::UPDOWN);
}

void mainmenu3::OnUserIntent(const Cubby& intent) {
  for (int entry = 0; entry < MAINMENU3_MAXIMUM; ++entry) {
    if (intent.Value() != kEntries[entry].intent) continue;
    Choose(entry);
    Dispatch();
  }
}

void mainmenu3::Dispatch() {
  AUDIO::PlayAccept();
  // The cell may hold a number outside the table, which then counts as entry 0.
  const bool isEntry = Choice() >= 0 && Choice() < MAINMENU3_MAXIMUM;
  STATE::GotoScene(kEntries[isEntry ? Choice() : 0].scene);
}

}  // namespace skyhook
