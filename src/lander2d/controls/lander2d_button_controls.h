#pragma once

#include "lander2d/controls/proximity_button_set.h"
#include "lander2d/flight/lander2d_original_cheese_controller.h"

namespace skyhook {

/// The player's side of the three-button scheme: a row of buttons along the bottom edge, the keys and the stick.
class Lander2DButtonControls : public Component {
 public:
  /// Builds the buttons under `object`, and again whenever the screen changes.
  static Lander2DButtonControls& Attach(SceneObject& object);

  /// For a controller on the same object.
  Lander2DOriginalCheeseController::Inputs Inputs() const;

 private:
  void CreateCheeseButtons();
  void Renew(Ref<ProximityButtonSet>& set, float diameter);

  bool Left() const;
  bool Right() const;
  bool Engine() const;

  // Two sets, so that the engine never takes a touch from the turning buttons.
  Ref<ProximityButtonSet> turnSet_;
  Ref<ProximityButtonSet> engineSet_;
  const ProximityButtonSet::ProximityButton* left_ = nullptr;
  const ProximityButtonSet::ProximityButton* right_ = nullptr;
  const ProximityButtonSet::ProximityButton* engine_ = nullptr;
};

}  // namespace skyhook
