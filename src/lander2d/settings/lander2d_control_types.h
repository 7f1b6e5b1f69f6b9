#pragma once

#include "cubby/cbm.h"
#include "engine/base/enum_names.h"

namespace skyhook {

enum class Lander2DControlType { BUTTONS, ANALOG, MAXIMUM };
ENUM_NAMES(Lander2DControlType, BUTTONS, ANALOG, MAXIMUM)

/// What the analog scheme's tilt input sets: a torque, the angle itself, or the angle that a torque steers towards.
enum class Lander2DFeedbackType { OPENLOOP, DIRECT, CLOSEDLOOP, MAXIMUM };
ENUM_NAMES(Lander2DFeedbackType, OPENLOOP, DIRECT, CLOSEDLOOP, MAXIMUM)

/// A cell that names no scheme means the buttons.
inline Lander2DControlType CurrentControlType() {
  using enum Lander2DControlType;
  return CBM::Lander2D::ControlType().iValue() == static_cast<int>(ANALOG) ? ANALOG : BUTTONS;
}

/// A cell that names no type means the open loop.
inline Lander2DFeedbackType CurrentFeedbackType() {
  using enum Lander2DFeedbackType;
  const auto stored = static_cast<Lander2DFeedbackType>(CBM::Lander2D::FeedbackType().iValue());
  return stored == DIRECT || stored == CLOSEDLOOP ? stored : OPENLOOP;
}

}  // namespace skyhook
