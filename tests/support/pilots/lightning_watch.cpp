/*
 * Times each bolt from the moment it is seen to switch on, and predicts from its fixed on and off
 * times when a route may cross it. Observe has to run once a frame, since it advances the timers
 * by one frame's length. Crossings refer to bolts by index, so they belong to the watch that made
 * them.
 */
#include "support/pilots/lightning_watch.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

/// The rocket's radius, and some room for its straying from the route.
constexpr float kBerth = 1.2f;

bool IsWithinReach(SceneObject& bolt, Vec2 point) {
  return std::ranges::any_of(bolt.GetComponentsInChildren<BoxCollider>(), [point](const BoxCollider* box) {
    // Clamping in the box's own space finds its nearest point; the distance is then taken in world
    // space, where the berth is measured.
    const Vec3 local = box->Object().ToLocal({point, 0});
    const Vec3 nearest = glm::clamp(local, box->Center() - box->Size() / 2.0f, box->Center() + box->Size() / 2.0f);
    return Distance(box->Object().ToWorld(nearest), {point, 0}) < kBerth;
  });
}

}  // namespace

LightningWatch::LightningWatch() {
  // A bolt that is already on is noted as such, because the start of that strike was not seen.
  for (LightningPostTimedToggler* toggler : FindComponents<LightningPostTimedToggler>())
    bolts_.push_back({toggler, toggler->IsOn()});
}

void LightningWatch::Observe() {
  for (Bolt& bolt : bolts_) {
    // Adding before the reset leaves the timer at exactly 0 in the frame of a strike.
    if (bolt.secondsSinceStrike) *bolt.secondsSinceStrike += Clock::kFrameSeconds;
    if (bolt.toggler->IsOn() && !bolt.wasOn) bolt.secondsSinceStrike = 0;
    bolt.wasOn = bolt.toggler->IsOn();
  }
}

std::vector<LightningWatch::Crossing> LightningWatch::CrossingsOf(const RocketRoute& route, bool carrying) const {
  std::vector<Crossing> crossings;
  for (size_t i = 0; i < route.size(); ++i) {
    for (size_t bolt = 0; bolt < bolts_.size(); ++bolt) {
      const auto reaches = [&](float below) {
        return IsWithinReach(bolts_[bolt].toggler->Object(), route[i].point - Vec2(0, below));
      };
      // A load hangs below the rocket, so the middle and the end of the beam are tested too.
      if (!reaches(0) && !(carrying && (reaches(kBeamLength / 2) || reaches(kBeamLength)))) continue;
      // Waypoints join the latest crossing if it is of the same bolt, even across a gap: 3 to 5
      // and then 9 become 3 to 9.
      if (crossings.empty() || crossings.back().bolt != bolt) crossings.push_back({i, i, bolt});
      crossings.back().last = i;
    }
  }
  return crossings;
}

bool LightningWatch::IsOffDuring(const Crossing& crossing, float from, float to) const {
  const Bolt& bolt = bolts_[crossing.bolt];
  if (!bolt.secondsSinceStrike) return false;
  const float period = bolt.toggler->TimeOn + bolt.toggler->TimeOff;
  const float phase = Repeat(*bolt.secondsSinceStrike + from, period);
  // With 2 seconds on, 3 off and a strike 4 seconds ago, the time from 3.5 to 4.5 starts at phase
  // 2.5 and ends at 3.5, so it fits. Up to 6.5 it would end at 5.5, past the next strike.
  return phase > bolt.toggler->TimeOn && phase + to - from < period;
}

}  // namespace skyhook
