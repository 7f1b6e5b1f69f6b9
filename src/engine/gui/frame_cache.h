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
  /// The key is copied only when its value is worked out, so a caller can fill one key in place for every lookup.
  template <class Make>
  Value& Find(const Key& key, Make make) {
    const int64_t frame = Clock::FrameCount();
    if (frame != frame_) {
      std::erase_if(entries_, [this](const auto& entry) { return entry.second.asked != frame_; });
      frame_ = frame;
    }
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{make(), frame}).first;
    found->second.asked = frame;
    return found->second.value;
  }

 private:
  struct Entry {
    Value value;
    int64_t asked;  ///< the last frame that asked for it
  };

  int64_t frame_ = -1;
  std::unordered_map<Key, Entry, Hash> entries_;
};

}  // namespace skyhook
