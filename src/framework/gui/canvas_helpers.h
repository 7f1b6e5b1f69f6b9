#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace skyhook {

/// Drives the `CanvasScaler` on its object so that the screen's shorter side is `Baseline` units long.
class CanvasScalerOrientationDriver : public Component {
 public:
  static constexpr float Baseline = 600;

 private:
  void OnFrame() override;

  std::optional<bool> landscape_;
};

/// Lets the screen's shorter side rule the `AspectFitter` on its object.
class LayoutCorrectlyGoddamnIt : public Component {
 private:
  void OnFrame() override;
};

/// A widget that draws nothing and takes the pointer over its whole rectangle.
class InvisibleGraphic : public Widget {
 public:
  InvisibleGraphic() { catchesPointer = true; }

 private:
  void Draw(const Painter& /*painter*/, Surface& /*surface*/) override {}
};

}  // namespace skyhook
