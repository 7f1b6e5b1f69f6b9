/*
 * Keeps the chosen mode as a number in a stored value and picks the start menu from it. Select and
 * Is are the only places here that touch that value.
 */
#include "frontend/startup/high_level_game_mode_utility.h"

#include "cubby/cbm.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"

namespace skyhook::HighLevelGameModeUtility {
namespace {

// The enumerator's number is what is saved, COMBAT as 3, so reordering the enum would change the
// meaning of saved choices.
void Select(Mode mode) { CBM::HighLevelGameModeType().SetiValue(mode); }
bool Is(Mode mode) { return CBM::HighLevelGameModeType().iValue() == mode; }

const char* StartMenu() {
  if (IsCriticalMass()) return mainmenu::s_CriticalMassGameMenu;
  if (IsEmployeeRescue()) return mainmenu::s_SkyhookMainmenu;
  if (IsCombat()) return mainmenu::s_CombatModeGameMenu;
  // NONE ends here, and so does a stored number that matches no mode.
  return mainmenu::s_Mainmenu2018;
}

}  // namespace

void SelectNONE() { Select(NONE); }
void SelectCriticalMass() { Select(CRITICAL_MASS); }
void SelectEmployeeRescue() { Select(EMPLOYEE_RESCUE); }
void SelectCombat() { Select(COMBAT); }

bool IsCriticalMass() { return Is(CRITICAL_MASS); }
bool IsEmployeeRescue() { return Is(EMPLOYEE_RESCUE); }
bool IsCombat() { return Is(COMBAT); }

void GotoAppropriateStartGameMenu() { STATE::GotoScene(StartMenu()); }

}  // namespace skyhook::HighLevelGameModeUtility
