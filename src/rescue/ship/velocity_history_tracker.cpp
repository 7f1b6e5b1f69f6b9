/*
 * Samples the ship's velocity every 0.2 seconds and hands out the sample before the latest, until
 * the body is gone.
 */
#include "rescue/ship/velocity_history_tracker.h"

#include "engine/physics/rigidbody.h"

namespace skyhook {
namespace {

constexpr float kSampleSeconds = 0.2f;

}  // namespace

Routine VelocityHistoryTracker::Sample() {
  const Ref<Rigidbody> body = GetComponent<Rigidbody>();
  while (body) {
    older_ = std::exchange(latest_, body->Velocity());
    co_await Seconds(kSampleSeconds);
  }
}

}  // namespace skyhook
