#pragma once

#include <unordered_map>
#include <utility>

#include "engine/base/clock.h"

namespace skyhook {

/// Keeps what was worked out in this frame or the last, so that what the GUI does frame after frame in the same way is
/// worked out once for as long as it goes on. What a frame does not ask for is let go of at the next.
template <class Key, class Value, class Hash>
class FrameCache {
 public:
  /// The value for the key, which `make` works out when neither this frame nor the last has.
  template <class Make>
  const Value& Find(Key key, Make make) {
    if (Clock::FrameCount() != frame_) {
      frame_ = Clock::FrameCount();
      lastFrame_ = std::exchange(thisFrame_, {});
    }
    if (const auto found = thisFrame_.find(key); found != thisFrame_.end()) return found->second;
    if (const auto found = lastFrame_.find(key); found != lastFrame_.end()) {
      return thisFrame_.emplace(std::move(key), std::move(found->second)).first->second;
    }
    Value value = make();
    return thisFrame_.emplace(std::move(key), std::move(value)).first->second;
  }

 private:
  int64_t frame_ = -1;
  std::unordered_map<Key, Value, Hash> thisFrame_;
  std::unordered_map<Key, Value, Hash> lastFrame_;
};

}  // namespace skyhook
