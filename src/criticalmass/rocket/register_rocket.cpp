#include "criticalmass/rocket/register_rocket.h"

#include "criticalmass/rocket/damage_properties.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMRocket() { RegisterComponents<DamageProperties>(); }

}  // namespace skyhook
