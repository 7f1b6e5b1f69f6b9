#include "engine/graphics/texel_scale.h"

#include <algorithm>

namespace skyhook {
namespace {

/// Beyond this a batch is taken to shrink its texture somewhere; looking would cost more than it saves.
constexpr int kMostTrianglesLookedAt = 32;
/// Smaller triangles, in square pixels, cover no pixel that matters.
constexpr float kLeastArea = 1e-3f;

struct Corner {
  glm::vec4 clip;
  Vec2 texel;
};

/// Within a triangle the texels per pixel change with the distance from the eye, as the square of it at most.
bool ShrinksTexture(const Corner& a, const Corner& b, const Corner& c, Vec2 halfViewport) {
  const float nearest = std::min({a.clip.w, b.clip.w, c.clip.w});
  const float farthest = std::max({a.clip.w, b.clip.w, c.clip.w});
  if (nearest <= 0) return true;
  const auto pixel = [&](const Corner& corner) { return Vec2(corner.clip) / corner.clip.w * halfViewport; };
  const glm::mat2 onScreen(pixel(b) - pixel(a), pixel(c) - pixel(a));
  if (std::abs(glm::determinant(onScreen)) < kLeastArea) return false;
  // Texels per pixel along the screen's x and y.
  const glm::mat2 texelsPerPixel = glm::mat2(b.texel - a.texel, c.texel - a.texel) * glm::inverse(onScreen);
  const float most = std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
  const float perspective = farthest / nearest;
  return most * perspective * perspective > 1;
}

}  // namespace

bool MayShrinkTexture(const RenderPass& pass, const RenderBatch& batch) {
  const Material& material = *batch.material;
  if (!material.texture || material.worldTile > 0) return true;
  const Mat4 toClip = pass.viewProjection * batch.matrix;
  const Vec2 texels = material.texture->Size() * material.textureScale;
  const Vec2 halfViewport = pass.viewport.Size() / 2.0f;
  const auto corner = [&](Vec3 position, Vec2 uv) { return Corner{toClip * glm::vec4(position, 1), uv * texels}; };

  if (batch.mesh) {
    const Mesh& mesh = *batch.mesh;
    if (batch.indexCount > 3 * kMostTrianglesLookedAt || mesh.uvs.size() != mesh.positions.size()) return true;
    const auto at = [&](int index) {
      const int vertex = mesh.indices[index];
      return corner(mesh.positions[vertex], mesh.uvs[vertex]);
    };
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      if (ShrinksTexture(at(first), at(first + 1), at(first + 2), halfViewport)) return true;
    }
    return false;
  }

  // Four corners to a quad, and two triangles that share a diagonal.
  if (batch.quads.size() > 2 * kMostTrianglesLookedAt) return true;
  for (size_t first = 0; first + 3 < batch.quads.size(); first += 4) {
    const auto at = [&](size_t i) { return corner(batch.quads[first + i].position, batch.quads[first + i].uv); };
    if (ShrinksTexture(at(0), at(1), at(2), halfViewport) || ShrinksTexture(at(0), at(2), at(3), halfViewport)) {
      return true;
    }
  }
  return false;
}

}  // namespace skyhook
