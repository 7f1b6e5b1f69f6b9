/*
 * Registers the attempt's component and the HUD's in one call, which RegisterCriticalMass makes.
 */
#include "criticalmass/playing/register_playing.h"

#include "criticalmass/playing/criticalmass_playing.h"
#include "criticalmass/playing/criticalmass_ui.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMPlaying() { RegisterComponents<criticalmass_playing, criticalmass_ui>(); }

}  // namespace skyhook
