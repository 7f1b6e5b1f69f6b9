#pragma once

/// The mode that the player chose last. It is kept between runs, so that a launch leads back to it.
namespace skyhook::HighLevelGameModeUtility {

enum Mode { NONE, CRITICAL_MASS, EMPLOYEE_RESCUE, COMBAT };

void SelectNONE();
void SelectCriticalMass();
void SelectEmployeeRescue();
void SelectCombat();

bool IsCriticalMass();
bool IsEmployeeRescue();
bool IsCombat();

/// Loads that mode's start menu, or the main menu when there is none.
void GotoAppropriateStartGameMenu();

}  // namespace skyhook::HighLevelGameModeUtility
