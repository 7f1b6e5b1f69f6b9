/*
 * Eases a flag between two marker objects and paints it by how far it has come. SetProgress only
 * stores a target; each frame moves the shown progress towards it, then places the flag and picks
 * one of three materials from the shown value, not from the target.
 */
#include "lander2d/level/lander2d_simple_flag_capture_progress_indicator.h"

#include "engine/base/clock.h"

namespace skyhook {
namespace {

constexpr float kProgressRate = 5;  // a second

// The progress at which the flag counts as down, and as up.
constexpr float kLowered = 0.01f;
constexpr float kRaised = 0.99f;

}  // namespace

void Lander2DSimpleFlagCaptureProgressIndicator::Describe(Fields<Lander2DSimpleFlagCaptureProgressIndicator>& fields) {
  using Flag = Lander2DSimpleFlagCaptureProgressIndicator;
  fields.Add("ThingToMove", &Flag::ThingToMove);
  fields.Add("ProgressZero", &Flag::ProgressZero);
  fields.Add("ProgressFull", &Flag::ProgressFull);
  fields.Add("mtlProgressZero", &Flag::mtlProgressZero);
  fields.Add("mtlProgressCapturing", &Flag::mtlProgressCapturing);
  fields.Add("mtlProgressFull", &Flag::mtlProgressFull);
  fields.Add("RenderersToColor", &Flag::RenderersToColor);
}

void Lander2DSimpleFlagCaptureProgressIndicator::OnFrame() {
  // MoveTowards stops exactly on its target, so this comparison ends the work once the flag has
  // arrived.
  if (currentProgress_ == desiredProgress_) return;
  // At 5 a second the whole climb takes at least 0.2 s, so a reset to 0 lowers the flag quickly
  // but without a jump.
  currentProgress_ = MoveTowards(currentProgress_, desiredProgress_, kProgressRate * Clock::DeltaTime());
  ThingToMove->SetPosition(Lerp(ProgressZero->Position(), ProgressFull->Position(), currentProgress_));
  for (const Ref<Renderer>& renderer : RenderersToColor) renderer->SetSharedMaterial(CurrentMaterial());
}

const Asset<Material>& Lander2DSimpleFlagCaptureProgressIndicator::CurrentMaterial() const {
  if (currentProgress_ <= kLowered) return mtlProgressZero;
  return currentProgress_ >= kRaised ? mtlProgressFull : mtlProgressCapturing;
}

}  // namespace skyhook
