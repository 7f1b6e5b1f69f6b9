#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// For what more than one layer may bring along: it destroys its object if the open scenes already hold another of the
/// same name.
class Lander2DOnlyOne : public Component {
 private:
  void OnCreate() override;
};

}  // namespace skyhook
