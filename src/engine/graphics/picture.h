#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace skyhook {

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color = kWhite;
  Vec3 normal = kBack;
  float glow = 0;
};

/// What is drawn with one material in one go: a stretch of a mesh, or else loose quads in the world.
struct RenderBatch {
  /// How many lamps, and how many blobs, can fall on one batch.
  static constexpr size_t kMaxNearby = 4;

  /// A point light as the shader takes it.
  struct Lamp {
    Vec3 position;
    float range;
    Color light;
  };

  /// A blob shadow as the shader takes it.
  struct Blob {
    Vec3 position;
    float radius;
    float range;
    float strength;
  };

  explicit RenderBatch(Asset<Material> look) : material(std::move(look)) {}

  /// Adds a quad that shows the whole texture, which lies along `halfWidth` and `halfHeight`.
  void AddSprite(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color color);

  /// Whether it has a stretch of a mesh or some quads to draw.
  bool ShowsSomething() const { return mesh || !quads.empty(); }

  Asset<Material> material;

  Asset<Mesh> mesh;
  int firstIndex = 0;
  int indexCount = 0;
  Mat4 matrix{1};

  /// Four for each quad, clockwise.
  std::vector<Vertex> quads;

  std::vector<Lamp> lamps;
  std::vector<Blob> blobs;
  /// The distance ahead of the camera, for sorting.
  float depth = 0;
};

/// What one camera, or the overlay, draws.
struct RenderPass {
  /// In pixels from the bottom left.
  Rect viewport;
  Mat4 viewProjection{1};
  std::optional<Color> background;
  /// Without it the batches simply cover one another in order.
  bool depthTest = true;
  std::vector<RenderBatch> batches;
};

/// One frame, culled and sorted: all that the graphics card needs to be told.
struct Picture {
  /// The scenes, the editor drawings and the overlay as they are now.
  static Picture Compose();
  /// The frame that the last picture was composed in, or -1.
  static int64_t LastFrame();

  /// Nothing but backgrounds: no camera sees anything yet, and nothing lies over them.
  bool IsBlank() const;

  Rect screen;
  /// The open scenes' `Scenes::Replacements` when it was composed.
  int scenesReplaced = 0;
  Vec3 towardsSun = kUp;
  Color sunlight = kBlack;
  Color ambient = kBlack;
  std::vector<RenderPass> passes;
};

}  // namespace skyhook
