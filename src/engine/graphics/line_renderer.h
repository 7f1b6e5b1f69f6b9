#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace skyhook {

/// A ribbon through a list of points that turns its face to the camera. The texture's u runs from 0 to 1 along it.
class LineRenderer : public Renderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  LineRenderer() : Renderer(Material::Blended()) {}

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

  std::vector<Vec3> points;
  /// Otherwise the points are in the object's own space.
  bool worldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = kWhite;
  Color endColor = kWhite;

 private:
  Vec3 WorldPoint(size_t index) const { return worldSpace ? points[index] : Object().ToWorld(points[index]); }
};

}  // namespace skyhook
