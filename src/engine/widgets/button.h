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

  /// The caption is a solid picture that covers the middle of the face, so that is not drawn.
  bool covered = false;

 private:
  void OnFrame() override;
  Rect DrawControl(const Painter& painter, const Rect& rect) override;
};

}  // namespace skyhook
