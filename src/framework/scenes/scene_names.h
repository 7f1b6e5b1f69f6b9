/*
 * Collects scene names as plain strings, so that callers share one spelling. Such a name is passed
 * on to the scene loader, as `Escape` does with `s_Mainmenu2018` when it has no destination of its
 * own. The compiler cannot check that a scene of that name exists, so renaming a scene means
 * changing its constant too.
 */
#pragma once

#include "framework/product/configure.h"

/// The names of the scenes that screens lead to.
namespace skyhook::mainmenu {

inline constexpr const char* s_FTUE = "ftue";
inline constexpr const char* s_FirstSceneToLoad = "skyhook_introduction";
inline constexpr const char* s_Mainmenu2018 = "mainmenu3";
inline constexpr const char* s_SkyhookMainmenu = "skyhook_mainmenu";
inline constexpr const char* s_SkyhookGameMenu = "skyhook_gamemenu";
inline constexpr const char* s_ExtraPlayModes = "extra_playmodes";
inline constexpr const char* s_SkyhookHighScores = "skyhook_highscores";
inline constexpr const char* s_Options = "options";
inline constexpr const char* s_SkyhookMissionComplete = "skyhook_missioncomplete";
inline constexpr const char* s_SkyhookTutorial = "skyhook_tutorial";
inline constexpr const char* s_CriticalMassGameMenu = "criticalmass_gamemenu";
inline constexpr const char* s_CombatModeGameMenu = "combat_newgame";
inline constexpr const char* s_Lander2DGameMenu = "lander2d_gamemenu";
inline constexpr const char* s_Credits = "credits";
inline constexpr const char* s_Statistics = "statistics";
inline constexpr const char* s_SharedUI = "shared_ui";

// A function and not a constant, since the flavour is known only at run time. Calling it may
// create the `configure` singleton.
inline const char* s_QuitApp() { return configure::TV() ? "quitapp_tv" : "quitapp_touch"; }

}  // namespace skyhook::mainmenu
