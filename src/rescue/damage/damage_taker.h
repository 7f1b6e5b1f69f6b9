#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// A piece of the ship's hull. A hard or deadly hit destroys the ship, a soft one raises a fault, and lasting contact
/// wears the hull through.
class DamageTaker : public Component {
 public:
  static constexpr float MaximumTouchingTimer = 8;

  /// An impact that the ship survives: it leaves a jet, counts against the score and raises a fault.
  static void ApplyStandardBump();

  /// The cause of death, for `STATE::YouExplode`.
  static std::string StandardImpactDeathDetails(const Contact& contact);

 private:
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnFrame() override;

  void Explode(const Contact& contact);

  float touchingTimer_ = 0;  ///< gains one for each second of contact, and loses one for each second without
};

}  // namespace skyhook
