/*
 * Turns a time within a clip into a part's offset from rest. PoseOf maps the time to a fraction of
 * the clip, and Sample finds the two keys around that fraction for each list.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace skyhook {
namespace {

Vec3 Sample(const std::vector<Vec3>& keys, float fraction, bool loop, Vec3 rest) {
  if (keys.empty()) return rest;
  // A loop has one more span, from the last key back to the first. With four keys, fraction 0.5
  // lands at place 2 in a loop but at 1.5 otherwise.
  const float place = fraction * static_cast<float>(loop ? keys.size() : keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  const float eased = glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(index));
  // At the end of a clip without a loop, the next index wraps to key 0, but the eased share is 0
  // there, so the last key holds.
  return Lerp(keys[index % keys.size()], keys[(index + 1) % keys.size()], eased);
}

}  // namespace

PartPose Lerp(const PartPose& from, const PartPose& to, float fraction) {
  return {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction),
          Lerp(from.scale, to.scale, fraction)};
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
  fields.Add("part", &Track::part);
  fields.Add("position", &Track::position);
  fields.Add("rotation", &Track::rotation);
  fields.Add("scale", &Track::scale);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
  fields.Add("seconds", &AnimationClip::seconds);
  fields.Add("loop", &AnimationClip::loop);
  fields.Add("forwardSpeed", &AnimationClip::forwardSpeed);
  fields.Add("tracks", &AnimationClip::tracks);
}

// Searches the list and returns the first match. The pointer is good only while the tracks stay
// unchanged.
const AnimationClip::Track* AnimationClip::TrackOf(const SceneObject& part) const {
  const auto track = std::ranges::find(tracks, &part, [](const Track& each) { return each.part.Get(); });
  return track == tracks.end() ? nullptr : &*track;
}

PartPose AnimationClip::PoseOf(const Track* track, float time) const {
  if (!track) return {};
  // Relies on a length above 0, which reading a state machine checks.
  const float fraction = loop ? Repeat(time / seconds, 1) : Clamp01(time / seconds);
  return {Sample(track->position, fraction, loop, kZero), Sample(track->rotation, fraction, loop, kZero),
          Sample(track->scale, fraction, loop, kOne)};
}

}  // namespace skyhook
