/*
 * Puts the cubby registrations behind one call, the collection first and the bindings last.
 */
#include "cubby/register_cubby.h"

#include "cubby/bindings/register_bindings.h"
#include "cubby/cbm.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCubby() {
  RegisterDataAssets<CubbyCollection>();
  RegisterComponents<CBM>();
  RegisterBindings();
}

}  // namespace skyhook
