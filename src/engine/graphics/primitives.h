#pragma once

#include "engine/graphics/mesh.h"

namespace skyhook {

/// A cube of side 1, a sphere of diameter 1, a quad of side 1 that faces -z, and a plane of side 10 that faces +y.
enum class Primitive { Cube, Sphere, Quad, Plane };
ENUM_NAMES(Primitive, Cube, Sphere, Quad, Plane)

/// The primitive's one shared mesh. The texture lies once on each face, and once around the sphere.
const Asset<Mesh>& PrimitiveMesh(Primitive primitive);

/// A new object, named after the primitive, with a `MeshRenderer` and a collider of that shape.
SceneObject& CreatePrimitive(Primitive primitive);

}  // namespace skyhook
