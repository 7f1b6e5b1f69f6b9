#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// A foot of the ship. It lands on what is tagged "landable", and does not survive what is tagged "deadly".
class LandingGearSensor : public Component {
 private:
  void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const Contact& contact) override;
};

}  // namespace skyhook
