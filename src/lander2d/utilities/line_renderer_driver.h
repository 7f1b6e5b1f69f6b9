#pragma once

#include <vector>

#include "engine/graphics/line_renderer.h"

namespace skyhook {

/// Keeps the points of the line on its object on anchors that move.
class LineRendererDriver : public Component {
 public:
  /// A point at an offset from one object, along the axes of another.
  struct LRDEntry {
    static void Describe(Fields<LRDEntry>& fields);

    Ref<SceneObject> PositionAnchor;
    Ref<SceneObject> RotationAnchor;
    Vec3 LocalOffset = kZero;
  };

  static void Describe(Fields<LineRendererDriver>& fields) { fields.Add("Entries", &LineRendererDriver::Entries); }

  std::vector<LRDEntry> Entries;

 private:
  void OnStart() override;
  void OnLateFrame() override { UpdatePositions(); }

  void UpdatePositions();

  Ref<LineRenderer> line_;
};

}  // namespace skyhook
