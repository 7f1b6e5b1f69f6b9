#pragma once

#include <vector>

#include "engine/resources/fields.h"

namespace skyhook {

/// How far a part is moved, turned (in degrees) and scaled from the way it was placed.
struct PartPose {
  Vec3 position = kZero;
  Vec3 rotation = kZero;
  Vec3 scale = kOne;

  bool operator==(const PartPose&) const = default;
};

PartPose Lerp(const PartPose& from, const PartPose& to, float fraction);

/// The movement of some objects over time. Each list of keys is spread evenly over the clip and eased from key to key;
/// a loop returns to its first key.
struct AnimationClip {
  struct Track {
    static void Describe(Fields<Track>& fields);

    Ref<SceneObject> part;
    std::vector<Vec3> position;
    std::vector<Vec3> rotation;
    std::vector<Vec3> scale;
  };

  static void Describe(Fields<AnimationClip>& fields);

  /// Null for a part without one.
  const Track* TrackOf(const SceneObject& part) const;

  /// A part without a track is at rest.
  PartPose PoseOf(const Track* track, float time) const;

  float seconds = 1;
  bool loop = true;
  float forwardSpeed = 0;  ///< units a second along the animated object's z axis
  std::vector<Track> tracks;
};

}  // namespace skyhook
