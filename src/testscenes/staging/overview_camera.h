#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Moves its camera, without turning it, to where all of an object is in view, whatever the shape of the screen.
class OverviewCamera : public Component {
 public:
  static void Describe(Fields<OverviewCamera>& fields);

  /// The object's name, so that it may be one that a script makes.
  std::string subject;
  /// How much of the view's width or height it takes.
  float fill = 0.8f;

 private:
  void OnLateFrame() override;
};

}  // namespace skyhook
