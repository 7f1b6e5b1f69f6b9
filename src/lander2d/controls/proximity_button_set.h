#pragma once

#include <deque>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Touch buttons without an outline: each touch presses the one that is nearest to it. Only their labels are drawn.
class ProximityButtonSet : public Component {
 public:
  struct ProximityButton {
    /// True in the first frame of a press.
    bool trigger() const { return fingerDown && !prevFingerDown; }

    std::string label;
    Vec2 position{};  ///< in GUI pixels
    bool fingerDown = false;
    bool fingerTouched = false;  ///< pressed by a touch that began in this frame
    bool prevFingerDown = false;
    bool enabled = true;  ///< a disabled button is not drawn, and the touches that it takes are lost
    Color labelColor{0.7f, 0.7f, 0.7f, 0.7f};
  };

  /// A touch has to be closer to a button than `diameter` pixels.
  static ProximityButtonSet& Create(float diameter);

  /// The button lasts as long as the set.
  ProximityButton& AddButton(std::string label, Vec2 position);
  void SetDiameter(float diameter) { diameter_ = diameter; }

  /// Reads the touches. It runs in every frame unless `ManualUpdating` is set.
  void MyUpdate();

  bool ManualUpdating = false;

 private:
  void OnFrame() override;
  void OnGui() override;

  ProximityButton* NearestTo(Vec2 point);

  std::deque<ProximityButton> buttons_;
  float diameter_ = 0;
};

}  // namespace skyhook
