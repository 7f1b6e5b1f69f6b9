#pragma once

#include <array>

#include "engine/base/color.h"

namespace skyhook {

struct RenderBatch;
class CameraView;

/// What a component can draw in `OnDrawEditor`. Points are in the world; it all shows on top of the main camera's
/// picture for one frame.
namespace EditorDrawing {

void Line(Vec3 from, Vec3 to, Color color);
void WireBox(Vec3 center, Vec3 size, Color color, Quat rotation = kNoRotation);
void WireSphere(Vec3 center, float radius, Color color);
void FilledQuad(const std::array<Vec3, 4>& corners, Color color);

// For the engine's frame.
void Clear();
RenderBatch MakeBatch(const CameraView& view);

}  // namespace EditorDrawing
}  // namespace skyhook
