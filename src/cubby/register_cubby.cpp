#include "cubby/register_cubby.h"

#include "cubby/cbm.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCubby() {
  RegisterDataAssets<CubbyCollection>();
  RegisterComponents<CBM>();
}

}  // namespace skyhook
