#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/widget.h"

namespace skyhook {

/// A push button in the skin's look. A `Text` or `Image` after it on its object is its caption.
class Button : public Control {
 public:
  /// Emit it to click the button from code.
  Signal<> onClick;

 private:
  void OnFrame() override;
  Rect DrawControl(const Painter& painter, const Rect& rect) override;
};

}  // namespace skyhook
