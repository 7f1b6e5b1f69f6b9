#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A chain of points, its object's children, along which the ground runs. Open air is to the left of its direction.
class GroundCrustGizmo : public Component {
 public:
  struct Segment {
    SceneObject* from;
    SceneObject* to;

    Vec3 Way() const { return to->Position() - from->Position(); }
    Vec3 Middle() const { return from->Position() + Way() / 2.0f; }

    /// Turns x along the segment, and y towards the open air.
    Quat Rotation() const { return Euler(0, 0, Degrees(std::atan2(Way().y, Way().x))); }
  };

  static void Describe(Fields<GroundCrustGizmo>& fields);

  /// The chain's point at `index`, which wraps around; null when there are no points.
  SceneObject* GetChild(int index) const;
  std::vector<Segment> Segments() const;

  bool Loop = false;
  bool ReverseDirection = false;

  /// Of the editor drawing.
  Color color = kWhite;

 private:
  void OnDrawEditor() override;
};

}  // namespace skyhook
