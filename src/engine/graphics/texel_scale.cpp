#include "engine/graphics/texel_scale.h"

#include <algorithm>
#include <cmath>

namespace skyhook {
namespace {

/// Beyond this a batch is taken to shrink its texture unevenly; looking would cost more than it saves.
constexpr int kMostTrianglesLookedAt = 32;
/// Smaller triangles, in square pixels, cover no pixel that matters.
constexpr float kLeastArea = 1e-3f;

struct Corner {
  glm::vec4 clip;
  Vec2 texel;
};

/// The least and the most texels that a pixel of a triangle shows across.
struct TexelSpan {
  float least = 0;
  float most = 0;
};

/// The level whose texels come nearest to one to a pixel, as a driver picks it; each level halves the one before.
int NearestLevel(float texelsPerPixel) {
  return texelsPerPixel <= 1 ? 0 : std::max(0, static_cast<int>(std::ceil(std::log2(texelsPerPixel) - 0.5f)));
}

/// Within a triangle the texels per pixel change with the distance from the eye, as the square of it at most. None
/// for a triangle that reaches behind the eye.
std::optional<TexelSpan> TexelsPerPixel(const Corner& a, const Corner& b, const Corner& c, Vec2 halfViewport) {
  const float nearest = std::min({a.clip.w, b.clip.w, c.clip.w});
  const float farthest = std::max({a.clip.w, b.clip.w, c.clip.w});
  if (nearest <= 0) return std::nullopt;
  const auto pixel = [&](const Corner& corner) { return Vec2(corner.clip) / corner.clip.w * halfViewport; };
  const glm::mat2 onScreen(pixel(b) - pixel(a), pixel(c) - pixel(a));
  if (std::abs(glm::determinant(onScreen)) < kLeastArea) return TexelSpan{};
  // Texels per pixel along the screen's x and y.
  const glm::mat2 texelsPerPixel = glm::mat2(b.texel - a.texel, c.texel - a.texel) * glm::inverse(onScreen);
  const float most = std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
  const float perspective = farthest / nearest;
  return TexelSpan{most / (perspective * perspective), most * perspective * perspective};
}

/// Gathers the level that each triangle wants. Triangles that enlarge the texture throughout take any level, as the
/// stretched middle of a nine-piece picture does; the others have to agree.
class LevelChoice {
 public:
  void Add(std::optional<TexelSpan> span) {
    if (!span) {
      agreed_ = false;
      return;
    }
    if (span->most <= 1) return;
    const int level = NearestLevel(span->most);
    if (NearestLevel(span->least) != level || (level_ && *level_ != level)) agreed_ = false;
    level_ = level;
  }

  std::optional<int> Level() const { return agreed_ ? std::optional(level_.value_or(0)) : std::nullopt; }

 private:
  std::optional<int> level_;
  bool agreed_ = true;
};

}  // namespace

std::optional<int> SingleTextureLevel(const RenderPass& pass, const RenderBatch& batch) {
  const Material& material = *batch.material;
  if (!material.texture || material.filter == TextureFilter::Enlarged) return 0;
  if (material.worldTile > 0) return std::nullopt;
  const Mat4 toClip = pass.viewProjection * batch.matrix;
  const Vec2 texels = material.texture->Size() * material.textureScale;
  const Vec2 halfViewport = pass.viewport.Size() / 2.0f;
  const auto corner = [&](Vec3 position, Vec2 uv) { return Corner{toClip * glm::vec4(position, 1), uv * texels}; };
  LevelChoice choice;

  if (batch.mesh) {
    const Mesh& mesh = *batch.mesh;
    if (batch.indexCount > 3 * kMostTrianglesLookedAt || mesh.uvs.size() != mesh.positions.size()) return std::nullopt;
    const auto at = [&](int index) {
      const int vertex = mesh.indices[index];
      return corner(mesh.positions[vertex], mesh.uvs[vertex]);
    };
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      choice.Add(TexelsPerPixel(at(first), at(first + 1), at(first + 2), halfViewport));
    }
    return choice.Level();
  }

  // Four corners to a quad, and two triangles that share a diagonal.
  if (batch.quads.size() > 2 * kMostTrianglesLookedAt) return std::nullopt;
  for (size_t first = 0; first + 3 < batch.quads.size(); first += 4) {
    const auto at = [&](size_t i) { return corner(batch.quads[first + i].position, batch.quads[first + i].uv); };
    choice.Add(TexelsPerPixel(at(0), at(1), at(2), halfViewport));
    choice.Add(TexelsPerPixel(at(0), at(2), at(3), halfViewport));
  }
  return choice.Level();
}

}  // namespace skyhook
