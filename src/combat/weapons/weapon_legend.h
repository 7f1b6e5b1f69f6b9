#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Shows which key or controller button fires which weapon, where there are no buttons on the screen to say so.
class WeaponLegend : public Component {
 private:
  void OnGui() override;
};

}  // namespace skyhook
