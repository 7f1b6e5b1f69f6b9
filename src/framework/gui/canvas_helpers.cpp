/*
 * Checks the screen's orientation every frame and fits canvas scaling and aspect fitting to it.
 */
#include "framework/gui/canvas_helpers.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "framework/gui/mr.h"

namespace skyhook {

void CanvasScalerOrientationDriver::OnFrame() {
  // The stored value starts empty, which equals neither orientation, so the first frame always
  // sets the scaler up.
  if (landscape_ == MR::LS()) return;
  landscape_ = MR::LS();
  auto& scaler = RequireComponent<CanvasScaler>();
  const float otherSide = Baseline * Screen::Size().x / Screen::Size().y;
  scaler.referenceResolution = MR::LS() ? Vec2(otherSide, Baseline) : Vec2(Baseline, otherSide);
  // Lets the side that holds Baseline decide the scale: the height in landscape, otherwise the
  // width.
  scaler.match = MR::LS() ? 1 : 0;
}

void LayoutCorrectlyGoddamnIt::OnFrame() {
  using enum AspectFitter::Mode;
  RequireComponent<AspectFitter>().mode = MR::LS() ? HeightControlsWidth : WidthControlsHeight;
}

}  // namespace skyhook
