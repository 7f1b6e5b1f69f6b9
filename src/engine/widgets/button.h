#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/widget.h"

namespace skyhook {

/// A push button in the skin's look. A `Text` or `Image` after it on its object is its caption.
class Button : public Control {
 public:
  static void Describe(Fields<Button>& fields);

  /// Emit it to click the button from code.
  Signal<> onClick;

  /// Draws nothing, for a button that lies over a picture of its own.
  bool invisible = false;

 private:
  void OnFrame() override;
  Rect DrawControl(const Painter& painter, const Rect& rect) override;
};

}  // namespace skyhook
