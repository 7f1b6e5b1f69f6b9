/*
 * Enters the geometry components, which place objects, build colliders or adjust textures, in the
 * component registry. CubeMaker is not among them, being a namespace and not a component.
 */
#include "framework/geometry/register_geometry.h"

#include "engine/scene/component_registry.h"
#include "framework/geometry/create_along_line.h"
#include "framework/geometry/generate_circle_colliders.h"
#include "framework/geometry/randomize_objects_in_plane.h"
#include "framework/geometry/scaled_textures.h"
#include "framework/geometry/set_uv_to_world.h"

namespace skyhook {

void RegisterGeometry() {
  RegisterComponents<CreateAlongLine, GenerateCircleColliders, RandomizeObjectsInPlane, SkinSubRenderers,
                     TexturizeScaledCubes, SetUVToWorld>();
}

}  // namespace skyhook
