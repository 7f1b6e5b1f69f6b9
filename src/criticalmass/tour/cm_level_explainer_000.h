#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Something that introduces a level. A level that holds one gets no tour, so its explainer has to hold and release
/// the rocket itself: only that starts the mission clock.
class CMLevelExplainer000 : public Component {
 public:
  /// For when the player has done what the level teaches: congratulates them once, and lets them leave at one press.
  void TripSuccess();

  bool trippedSuccess() const { return trippedSuccess_; }

 private:
  bool trippedSuccess_ = false;
};

}  // namespace skyhook
