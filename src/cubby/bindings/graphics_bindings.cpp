/*
 * Drives renderers, cameras and particle emitters from cells. The texture and camera controls take
 * several optional cells and connect to each one that is set, while the emitter binding follows a
 * single cell. They differ in when the held value is first applied: the camera at each enable, the
 * texture and the emitter at the start.
 */
#include "cubby/bindings/graphics_bindings.h"

#include "engine/graphics/camera.h"

namespace skyhook {

void CBRendererTextureControl::Describe(Fields<CBRendererTextureControl>& fields) {
  fields.Add("cbMainTextureOffset", &CBRendererTextureControl::cbMainTextureOffset);
  fields.Add("cbMainTextureScale", &CBRendererTextureControl::cbMainTextureScale);
}

void CBRendererTextureControl::OnEnable() {
  renderer_ = RequireComponent<Renderer>();
  for (const CubbyRef& cubby : {cbMainTextureOffset, cbMainTextureScale}) {
    // Only connects. The values already held are applied by `OnStart`, and either cell's
    // notification applies both.
    if (cubby) Listen(*cubby, [this] { Apply(); });
  }
}

void CBRendererTextureControl::Apply() const {
  if (!renderer_) return;
  if (cbMainTextureOffset) renderer_->OwnMaterial().textureOffset = cbMainTextureOffset->v2Value();
  if (cbMainTextureScale) renderer_->OwnMaterial().textureScale = cbMainTextureScale->v2Value();
}

void CBCameraControl::Describe(Fields<CBCameraControl>& fields) {
  fields.Add("CubbyFOV", &CBCameraControl::CubbyFOV);
  fields.Add("CubbyOrthoSize", &CBCameraControl::CubbyOrthoSize);
  fields.Add("CubbyRect", &CBCameraControl::CubbyRect);
}

void CBCameraControl::OnEnable() {
  const Ref<Camera> camera = RequireComponent<Camera>();
  // Each cell has its own closure, so a change to one leaves the camera's other settings alone.
  Follow(CubbyFOV, [this, camera] { camera->fieldOfView = CubbyFOV->fValue(); });
  Follow(CubbyOrthoSize, [this, camera] { camera->orthographicSize = CubbyOrthoSize->fValue(); });
  Follow(CubbyRect, [this, camera] { camera->viewport = CubbyRect->rValue(); });
}

void CBCameraControl::Follow(const CubbyRef& cubby, const std::function<void()>& apply) {
  if (!cubby) return;
  Listen(*cubby, apply);
  // Applies at once, as no notification comes for a value that the cell already holds.
  apply();
}

void CBPSEmitOverTime::OnStart() {
  emitter_ = RequireComponent<ParticleEmitter>();
  // Must be read before the base class's `OnStart`, which applies the cell and overwrites the
  // rate. As the base rate stays fixed, factors do not pile up: from 10, a cell at 0.5 gives 5,
  // and then at 2 gives 20.
  baseRate_ = emitter_->rate;
  CubbyBinding::OnStart();
}

void CBPSEmitOverTime::Apply() {
  // A notification between enable and start finds no emitter yet and is skipped; `OnStart` then
  // applies the current value.
  if (emitter_) emitter_->rate = cubby->fValue() * baseRate_;
}

}  // namespace skyhook
