#pragma once

#include "engine/base/enum_names.h"

namespace skyhook {

// clang-format off
/// A button, stick axis or trigger of a game controller, spelt as in controller mappings. Buttons and triggers run from
/// 0 to 1, sticks from -1 to 1 with right and down positive.
enum class PadControl {
  a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder,
  dpup, dpdown, dpleft, dpright, paddle1, paddle2,
  leftx, lefty, rightx, righty, lefttrigger, righttrigger,
};
ENUM_NAMES(PadControl,
  a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder,
  dpup, dpdown, dpleft, dpright, paddle1, paddle2,
  leftx, lefty, rightx, righty, lefttrigger, righttrigger)
// clang-format on

constexpr bool IsButton(PadControl control) { return control < PadControl::leftx; }

}  // namespace skyhook
