/*
 * Makes this directory's components and its dice asset known to the engine's registries.
 * `RegisterFramework` calls it among the registrations of the other modules.
 */
#include "framework/product/register_product.h"

#include "engine/scene/component_registry.h"
#include "framework/product/build_date.h"
#include "framework/product/configure.h"
#include "framework/product/dice_configuration.h"
#include "framework/product/performance_configuration.h"

namespace skyhook {

void RegisterProduct() {
  RegisterComponents<configure, PerformanceControlRealShadows, BuildDate>();
  RegisterDataAssets<DiceConfiguration>();
}

}  // namespace skyhook
