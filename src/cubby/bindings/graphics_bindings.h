#pragma once

#include "cubby/bindings/cubby_binding.h"
#include "engine/graphics/particle_emitter.h"

namespace skyhook {

/// Slides and scales the texture of its object's renderer, by whichever of its cells are set.
class CBRendererTextureControl : public CubbyListener {
 public:
  static void Describe(Fields<CBRendererTextureControl>& fields);

  CubbyRef cbMainTextureOffset;
  CubbyRef cbMainTextureScale;

 private:
  void OnEnable() override;
  void OnStart() override { Apply(); }
  void Apply() const;

  Ref<Renderer> renderer_;
};

/// Drives its object's camera by whichever of its cells are set.
class CBCameraControl : public CubbyListener {
 public:
  static void Describe(Fields<CBCameraControl>& fields);

  CubbyRef CubbyFOV;
  CubbyRef CubbyOrthoSize;
  CubbyRef CubbyRect;

 private:
  void OnEnable() override;
  void Follow(const CubbyRef& cubby, const std::function<void()>& apply);
};

/// Runs its object's particle emitter at the float view times the rate that the emitter had at the start.
class CBPSEmitOverTime : public CubbyBinding {
 public:
  CBPSEmitOverTime() : CubbyBinding(Initially::AtStart) {}

 private:
  void OnStart() override;
  void Apply() override;

  Ref<ParticleEmitter> emitter_;
  float baseRate_ = 0;
};

}  // namespace skyhook
