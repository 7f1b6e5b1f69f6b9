#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace skyhook::bullet {

/// Null when the geometry has no triangles or its measures are not numbers.
std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry);

}  // namespace skyhook::bullet
