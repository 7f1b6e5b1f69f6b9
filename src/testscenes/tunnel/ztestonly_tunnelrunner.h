#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Lays out one room of a zigzag tunnel in the x-y plane: boxes for its walls, and balls along its middle.
class ztestonly_tunnelrunner : public Component {
 public:
  /// Walks the middle of the tunnel and leaves the walls behind it.
  struct TunnelCursor {
    /// Makes neighbouring walls overlap.
    static constexpr float extraEndLength = 1.2f;

    Quat Q() const { return Euler(0, 0, heading); }
    Vec3 vForward() const { return Q() * kUp; }
    /// The side to which a positive turn bends.
    Vec3 vRight() const { return Q() * kLeft; }

    /// Differs from one wall to the next, so that their faces do not flicker where they overlap.
    float GetDepth() const { return 10 + 0.5f * static_cast<float>(depthCycler % 3); }

    /// Turns counter-clockwise, and walls in the outside of the bend.
    void Turn(SceneObject& room, float degrees);

    /// Goes straight on between two walls.
    void Go(SceneObject& room, float distance);

    Vec3 where = kZero;
    float heading = 0;  ///< degrees about z; 0 is up
    float width = 15;
    int depthCycler = 0;
  };

  static SceneObject& DoOneRoom(TunnelCursor& cursor);

 private:
  void OnStart() override;
};

}  // namespace skyhook
