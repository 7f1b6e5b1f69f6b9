#pragma once

#include <optional>
#include <vector>

#include "criticalmass/lightning/lightning_post_timed_toggler.h"
#include "engine/physics/collider.h"
#include "support/pilots/rocket_route.h"

namespace skyhook {

/// Keeps an eye on the level's bolts of lightning, to tell when there is time to slip past one.
class LightningWatch {
 public:
  /// Where a route crosses a bolt: the waypoints from `first` to `last` are within its reach.
  struct Crossing {
    size_t first;
    size_t last;
    size_t bolt;
  };

  LightningWatch();

  /// For every frame.
  void Observe();

  /// In the order of the route.
  std::vector<Crossing> CrossingsOf(const RocketRoute& route, bool carrying) const;

  /// Whether the bolt is sure to be off for the whole of that time, which counts in seconds from now.
  bool IsOffDuring(const Crossing& crossing, float from, float to) const;

 private:
  struct Bolt {
    Ref<LightningPostTimedToggler> toggler;
    bool wasOn;
    std::optional<float> secondsSinceStrike{};  ///< none until it has been seen to strike
  };

  std::vector<Bolt> bolts_;
};

}  // namespace skyhook
