#include "engine/graphics/texel_scale.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/primitives.h"

namespace skyhook {
namespace {

constexpr float kViewport = 100;  // pixels on each side
constexpr int kTexels = 64;       // on each side of the texture

/// Shows x and y from -50 to 50 at a pixel to the unit, at any depth in front of the eye at z = -100.
RenderPass FlatPass() {
  RenderPass pass;
  pass.viewport = {0, 0, kViewport, kViewport};
  pass.viewProjection = glm::ortho(-50.0f, 50.0f, -50.0f, 50.0f, 0.1f, 1000.0f) *
                        glm::lookAt(Vec3(0, 0, -100), Vec3(0, 0, 0), Vec3(0, 1, 0));
  return pass;
}

/// The same view, but through the eye's perspective: a unit at the origin is a pixel.
RenderPass DeepPass() {
  RenderPass pass = FlatPass();
  pass.viewProjection = glm::perspective(2 * std::atan(0.5f), 1.0f, 0.1f, 1000.0f) *
                        glm::lookAt(Vec3(0, 0, -100), Vec3(0, 0, 0), Vec3(0, 1, 0));
  return pass;
}

RenderBatch Textured() {
  RenderBatch batch(Material::Blended());
  batch.material->texture = std::make_shared<Texture>(kTexels, kTexels);
  return batch;
}

/// A square of `size` units, facing the eye, or turned away from it about y by `turn` degrees.
RenderBatch Square(float size, float turn = 0) {
  RenderBatch batch = Textured();
  const Vec3 across = glm::angleAxis(glm::radians(turn), kUp) * Vec3(size / 2, 0, 0);
  batch.AddSprite(Vec3(0), across, Vec3(0, size / 2, 0), kWhite);
  return batch;
}

/// Two squares of the texture side by side, each of its own size.
RenderBatch Squares(float left, float right) {
  RenderBatch batch = Square(left);
  batch.AddSprite(Vec3(left / 2 + right / 2, 0, 0), Vec3(right / 2, 0, 0), Vec3(0, right / 2, 0), kWhite);
  return batch;
}

TEST(TexelScaleTest, ABatchAtOneScaleIsSampledFromTheLevelNearestIt) {
  struct Case {
    const char* what;
    RenderPass pass;
    RenderBatch batch;
    std::optional<int> level;
  };
  RenderBatch repeated = Square(2 * kTexels);
  repeated.material->textureScale = {3, 1};
  RenderBatch overTheWorld = Square(4 * kTexels);
  overTheWorld.material->worldTile = 10;
  RenderBatch saidToBeEnlarged = Square(2 * kTexels, 80);
  saidToBeEnlarged.material->filter = TextureFilter::Enlarged;

  const Case cases[] = {
      {"shown at its size", FlatPass(), Square(kTexels), 0},
      {"enlarged", FlatPass(), Square(3 * kTexels), 0},
      {"at 0.8 of its size", FlatPass(), Square(0.8f * kTexels), 0},
      {"at 0.6 of its size", FlatPass(), Square(0.6f * kTexels), 1},
      {"shown at half its size", FlatPass(), Square(kTexels / 2.0f), 1},
      {"at a fifth of its size", FlatPass(), Square(kTexels / 5.0f), 2},
      {"repeated three times across twice its size", FlatPass(), std::move(repeated), 1},
      {"half its size beside a stretch of it", FlatPass(), Squares(kTexels / 2.0f, 3 * kTexels), 1},
      {"at two sizes", FlatPass(), Squares(kTexels / 2.0f, kTexels / 4.0f), std::nullopt},
      {"laid over the world", FlatPass(), std::move(overTheWorld), std::nullopt},
      {"enlarged, in perspective", DeepPass(), Square(2 * kTexels), 0},
      {"enlarged, but turned almost edge on", DeepPass(), Square(2 * kTexels, 80), std::nullopt},
      {"turned almost edge on, by a material that says it is always enlarged", DeepPass(), std::move(saidToBeEnlarged),
       0},
  };
  for (const Case& shown : cases) {
    EXPECT_EQ(SingleTextureLevel(shown.pass, shown.batch), shown.level) << shown.what;
  }
}

TEST(TexelScaleTest, AMeshIsLookedAtTriangleByTriangleUnlessItHasMany) {
  RenderBatch batch = Textured();
  batch.mesh = PrimitiveMesh(Primitive::Quad);
  batch.indexCount = static_cast<int>(batch.mesh->indices.size());
  batch.matrix = glm::scale(Mat4(1), Vec3(3 * kTexels));
  EXPECT_EQ(SingleTextureLevel(FlatPass(), batch), 0);

  batch.mesh = PrimitiveMesh(Primitive::Sphere);
  batch.indexCount = static_cast<int>(batch.mesh->indices.size());
  EXPECT_EQ(SingleTextureLevel(FlatPass(), batch), std::nullopt);
}

}  // namespace
}  // namespace skyhook
