#pragma once

#include "engine/graphics/renderer.h"

namespace skyhook {

/// A sprite that always faces the camera: a soft halo of light, unless it is given another material.
class Glow : public Renderer {
 public:
  static void Describe(Fields<Glow>& fields);

  Glow() : Renderer(Material::SoftDot()) {}

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

  Color color = kWhite;
  /// Width and height, which grow with the object's scale.
  Vec2 size{1, 1};
  /// Where it sits on its object.
  Vec3 offset = kZero;
  /// The share of its brightness that it loses and regains `pulseRate` times a second.
  float pulse = 0;
  float pulseRate = 1;

 private:
  Vec2 HalfSize() const;
};

}  // namespace skyhook
