/*
 * Makes the six scene scripts known to the component registry in a single call. A new script of
 * this kind needs its header included here and its type added to the list.
 */
#include "rescue/scenes/register_rescue_scenes.h"

#include "engine/scene/component_registry.h"
#include "rescue/scenes/skyhook_gamemenu.h"
#include "rescue/scenes/skyhook_highscores.h"
#include "rescue/scenes/skyhook_introduction.h"
#include "rescue/scenes/skyhook_mainmenu.h"
#include "rescue/scenes/skyhook_missioncomplete.h"
#include "rescue/scenes/skyhook_tutorial.h"

namespace skyhook {

void RegisterRescueScenes() {
  RegisterComponents<skyhook_introduction, skyhook_mainmenu, skyhook_gamemenu, skyhook_tutorial,
                     skyhook_missioncomplete, skyhook_highscores>();
}

}  // namespace skyhook
