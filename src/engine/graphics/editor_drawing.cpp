/*
 * Gathers lines and quads in two lists and turns them into one batch of coloured quads. Boxes and
 * spheres become lines at once, but a line gets its width only in MakeBatch, since that depends on
 * the view. MakeBatch leaves the lists as they are, so shapes pile up until Clear.
 */
#include "engine/graphics/editor_drawing.h"

#include <vector>

#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"

namespace skyhook::EditorDrawing {
namespace {

constexpr float kLinePixels = 2;
constexpr int kCircleSegments = 32;

struct Segment {
  Vec3 from;
  Vec3 to;
  Color color;
};

std::vector<Segment> segments;
std::vector<Vertex> filled;

// The spoke must be at right angles to the axis; each of the 32 steps turns it by 11.25 degrees.
void Circle(Vec3 center, Vec3 spoke, Vec3 axis, Color color) {
  const Quat step = AngleAxis(360.0f / kCircleSegments, axis);
  for (int i = 0; i < kCircleSegments; ++i, spoke = step * spoke) Line(center + spoke, center + step * spoke, color);
}

}  // namespace

void Line(Vec3 from, Vec3 to, Color color) { segments.push_back({from, to, color}); }

void WireBox(Vec3 center, Vec3 size, Color color, Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const auto half = [&](int axis) { return axes[axis % 3] * (size[axis % 3] / 2); };
  // Four edges run along each axis, one for each pair of signs on the other two.
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      const Vec3 middle = center + half(axis + 1) * side.x + half(axis + 2) * side.y;
      Line(middle - half(axis), middle + half(axis), color);
    }
  }
}

void WireSphere(Vec3 center, float radius, Color color) {
  Circle(center, kRight * radius, kUp, color);
  Circle(center, kUp * radius, kForward, color);
  Circle(center, kForward * radius, kRight, color);
}

void FilledQuad(const std::array<Vec3, 4>& corners, Color color) {
  for (const Vec3& corner : corners) filled.push_back({.position = corner, .color = color});
}

void Clear() {
  segments.clear();
  filled.clear();
}

RenderBatch MakeBatch(const CameraView& view) {
  RenderBatch batch(Material::Blended());
  batch.quads = filled;
  for (const auto& [from, to, color] : segments) {
    // At right angles to both the line and the direction to the eye, so that the strip faces the
    // viewer.
    const Vec3 across = Normalized(Cross(to - from, view.TowardsEye(from))) * (kLinePixels / 2);
    // Each end has its own pixel size, or the far end would look thinner in perspective.
    const Vec3 atFrom = across * view.PixelSize(from);
    const Vec3 atTo = across * view.PixelSize(to);
    for (const Vec3 corner : {from - atFrom, from + atFrom, to + atTo, to - atTo}) {
      batch.quads.push_back({.position = corner, .color = color});
    }
  }
  return batch;
}

}  // namespace skyhook::EditorDrawing
