#pragma once

#include <functional>

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Calls an action in the frame after the screen has turned or changed its size.
class OrientationChangeSensor : public Component {
 public:
  /// On a new object under `parent`, or at the top level.
  static OrientationChangeSensor& Create(SceneObject* parent, std::function<void()> action);

  /// Makes every sensor call its action in its next frame.
  static void TriggerAll();

 private:
  void OnFrame() override;

  std::function<void()> action_;
  bool triggered_ = false;
  Vec2 seenSize_ = Screen::Size();
};

}  // namespace skyhook
