#pragma once

#include "engine/base/maths.h"

namespace skyhook {

/// Runs from 0 up to `length` and back down as `value` grows.
inline float PingPong(float value, float length) {
  return length > 0 ? length - std::abs(Repeat(value, 2 * length) - length) : 0;
}

}  // namespace skyhook
