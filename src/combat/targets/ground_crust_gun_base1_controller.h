#pragma once

#include "cubby/cubby_ref.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A gun that swings to and fro, and every few seconds stops to fire a volley of deadly shots along its barrel.
class GroundCrustGunBase1Controller : public Component {
 public:
  static void Describe(Fields<GroundCrustGunBase1Controller>& fields);

  float PivotLimit = 70;  ///< degrees to either side
  float SweepRate = 50;   ///< degrees a second

  CubbyRef BulletTTL{"Combat/Gunbase1BulletTTL"};
  CubbyRef BulletSpeed{"Combat/Gunbase1BulletSpeed"};

  /// The gun holds its fire while this is 0 or not set. The size of a volley is always that of the default cell.
  CubbyRef BulletCount{"Combat/Gunbase1BulletCount"};
  CubbyRef BulletTimegap{"Combat/Gunbase1BulletTimegap"};
  CubbyRef FiringInterval{"Combat/Gunbase1FiringInterval"};

  // Found by these names unless they are set. Shots leave the muzzle along the pivot's up axis.
  Ref<SceneObject> pivot;
  Ref<SceneObject> muzzle;

 private:
  void OnStart() override;
  void OnFrame() override;

  void Sweep();
  Routine FireBullets();
  void FireShot() const;

  float age_ = 0;          ///< seconds of sweeping
  float readyToFire_ = 0;  ///< seconds of sweeping since the last volley
  bool pauseSweepWhileFiring_ = false;
};

}  // namespace skyhook
