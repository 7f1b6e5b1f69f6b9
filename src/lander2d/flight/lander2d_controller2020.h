#pragma once

#include "cubby/bindings/cubby_binding.h"
#include "lander2d/flight/flown_lander.h"
#include "lander2d/settings/lander2d_settings_tables.h"

namespace skyhook {

/// Flies a lander in the analog scheme, and drives the engine's sound, the flame and the camera. Thrust is counted in
/// lander's weights, so 1 hovers.
class Lander2DController2020 : public CubbyListener {
 public:
  struct Inputs {
    std::function<bool()> GetLeftRightCommanded;
    std::function<float()> GetLeftRight;   ///< from -1 to 1, positive to the right
    std::function<float()> GetPowerLevel;  ///< from -1 to 1, positive up
    std::function<bool()> GetPowerFinger;
  };

  static Lander2DController2020& Attach(SceneObject& object, FlownLander lander, Inputs inputs,
                                        Asset<Lander2DControlMargin> controlMargin);

  float PowerMargin() const { return controlMargin_->EffectiveControlMargin(); }

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override { UpdateAudio(); }

  /// `leftright` is positive for a counter-clockwise tilt, as angles are.
  void Tilt(Rigidbody2D& body, float leftright) const;
  float ClosedLoopTorque(const Rigidbody2D& body, float leftright) const;

  /// Works the latch, and gives the thrust that the player asks for.
  float Throttle(const Rigidbody2D& body, float power);
  void WatchForShutoff(const Rigidbody2D& body, float power);
  void Thrust(Rigidbody2D& body, float thrust);
  void UpdateAudio() const;

  FlownLander lander_;
  Inputs inputs_;
  Asset<Lander2DControlMargin> controlMargin_;
  float zeroPowerTimer_ = 0;
  float engineAudioVolume_ = 0;
  float engineAudioPitch_ = 0;
};

}  // namespace skyhook
