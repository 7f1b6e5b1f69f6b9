/*
 * Registers the component that names a template level with the component registry.
 */
#include "criticalmass/levels/register_levels.h"

#include "criticalmass/levels/cm_template_level_name_container.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMLevels() { RegisterComponents<CMTemplateLevelNameContainer>(); }

}  // namespace skyhook
