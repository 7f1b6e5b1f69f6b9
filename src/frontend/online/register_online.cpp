/*
 * Registers the settings asset and the message component with the engine, each by the call for its
 * kind.
 */
#include "frontend/online/register_online.h"

#include "engine/scene/component_registry.h"
#include "frontend/online/motd_strings.h"
#include "frontend/online/online_settings.h"

namespace skyhook {

void RegisterOnline() {
  RegisterDataAssets<OnlineSettings>();
  RegisterComponents<MOTDStrings>();
}

}  // namespace skyhook
