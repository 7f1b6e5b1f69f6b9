#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/color.h"

namespace skyhook {

/// A value that is interpolated linearly between keys and stays level beyond the first and the last.
/// Data files write it as [[time, value], ...].
template <class Value>
struct Keyed {
  struct Key {
    float time;
    Value value;
  };

  /// In order of time.
  std::vector<Key> keys;

  Value Evaluate(float time) const {
    if (keys.empty()) return Value{};
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
  }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace skyhook
