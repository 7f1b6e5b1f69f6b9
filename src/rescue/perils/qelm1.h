#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The company's sign. When anything comes near, one of its letters throws sparks, breaks loose and swings for ever.
class qelm1 : public Component {
 public:
  static constexpr float minSwingHeight = 30;  ///< degrees
  static constexpr float swingDecayRate = 30;  ///< degrees a second

  static qelm1& Create(Vec3 position);

  void OnTriggerEnter(Collider&) override { tripped = true; }

  /// The loose letter.
  Ref<SceneObject> theS;
  bool tripped = false;

 private:
  void OnStart() override { Run(BreakLoose()); }

  Routine BreakLoose();
  void ThrowSparks();
};

}  // namespace skyhook
