/*
 * Turns a list of points into a ribbon of quads that faces the eye, blending width and colour from
 * start to end. The bounds and the quads both go through `WorldPoint`, so they agree on the space
 * the points are in.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"

namespace skyhook {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Include<Renderer>();
  fields.Add("points", &LineRenderer::points);
  fields.Add("worldSpace", &LineRenderer::worldSpace);
  fields.Add("startWidth", &LineRenderer::startWidth);
  fields.Add("endWidth", &LineRenderer::endWidth);
  fields.Add("startColor", &LineRenderer::startColor);
  fields.Add("endColor", &LineRenderer::endColor);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  if (points.size() < 2) return bounds;
  // The ribbon may turn any way around its line, so each point is padded on all sides by half the
  // greater width.
  for (size_t i = 0; i < points.size(); ++i) bounds.Include(WorldPoint(i), std::max(startWidth, endWidth) / 2);
  return bounds;
}

void LineRenderer::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  const size_t last = points.size() - 1;
  // The ribbon's lower and upper edge at a point; neighbouring segments share them, so a bend has no gap.
  const auto edges = [&](size_t i) {
    const Vec3 point = WorldPoint(i);
    // Adding the unit directions of both segments gives the bisector of the bend: (1, 0, 0) and
    // (0, 1, 0) give (1, 1, 0). At either end the missing neighbour is the point itself.
    const Vec3 along =
        Normalized(point - WorldPoint(i == 0 ? 0 : i - 1)) + Normalized(WorldPoint(std::min(i + 1, last)) - point);
    // Progress counts points, not distance: the middle one of three is at 0.5 wherever it lies.
    const float u = static_cast<float>(i) / static_cast<float>(last);
    const Vec3 across = Normalized(Cross(along, view.TowardsEye(point))) * (Lerp(startWidth, endWidth, u) / 2);
    const Color color = Lerp(startColor, endColor, u);
    return std::pair(Vertex{point - across, {u, 0}, color}, Vertex{point + across, {u, 1}, color});
  };
  std::vector<Vertex>& quads = batches.emplace_back(SharedMaterial()).quads;
  for (size_t i = 0; i < last; ++i) {
    const auto [lower, upper] = edges(i);
    const auto [nextLower, nextUpper] = edges(i + 1);
    // The corners go round the quad; swapping the last two would make its sides cross.
    quads.insert(quads.end(), {lower, upper, nextUpper, nextLower});
  }
}

}  // namespace skyhook
