#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Throws the wreck of the ship, four legs and a shower of chunks, from where `STATE` says that it ended.
class ExplodingPlayerReplica : public Component {
 public:
  static ExplodingPlayerReplica& Create(const SceneObject& ship);

 private:
  void OnStart() override;

  SceneObject& AddPiece(Vec3 offset);
  void AddScatteredChunk();

  int legsLeft_ = 4;
  Vec3 historicVelocity_ = kZero;  ///< from before the impact that stopped the ship
};

}  // namespace skyhook
