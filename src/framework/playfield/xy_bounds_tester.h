#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// Watches that the player stays on the playfield, and counts down a warning while they are outside.
///
/// Each child of its object is a box of the playfield, given by its position and its local scale in x and y. The
/// children that exist when the component is created are hidden.
class XYBoundsTester : public Component {
 public:
  using Callback = std::function<void(SceneObject& watched)>;

  static constexpr float OutOfBoundsTimeLimit = 5;  ///< seconds

  /// The tester that was created last.
  static inline Ref<XYBoundsTester> Instance;

  /// Has the level's tester run `onOutOfBounds`, once, when `whoToWatch` has been outside for too long. A level
  /// without a tester has no bounds.
  static void Attach(SceneObject& whoToWatch, Callback onOutOfBounds);
  static void Describe(Fields<XYBoundsTester>& fields) { fields.Add("GizmoColor", &XYBoundsTester::GizmoColor); }

  /// A box's edge counts as outside.
  bool CheckWithinBounds() const;

  Color GizmoColor{0, 1, 1, 0.3f};

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDrawEditor() override;

  void CountDown();

  Ref<SceneObject> target_;
  Callback onOutOfBounds_;
  float outOfBoundsTimer_ = 0;
};

}  // namespace skyhook
