/*
 * Registers the resource kinds and component types of graphics in one call; a class left out of
 * the two lists below is not registered here.
 */
#include "engine/graphics/register_graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/glow.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterGraphics() {
  RegisterResourceKinds<Texture, Material, Mesh>();
  RegisterComponents<Camera, Light, AmbientLight, BlobShadow, MeshRenderer, LineRenderer, Glow, ParticleEmitter>();
}

}  // namespace skyhook
