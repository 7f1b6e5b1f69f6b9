/*
 * Queues impact points and throws a burst of particles at each one in `OnFrame`.
 */
#include "criticalmass/pieces/bounce_particle_maker.h"

namespace skyhook {
namespace {

constexpr int kParticlesPerImpact = 200;

}  // namespace

void BounceParticleMaker::BounceImpactAt(Vec3 point) {
  if (instance_) instance_->AddImpactPoint(point);
}

void BounceParticleMaker::OnFrame() {
  if (impactPoints_.empty()) return;
  for (const Vec3 point : impactPoints_) {
    // The one emitter visits the points in turn, so it must move before it emits.
    ps1->Object().SetPosition(point);
    ps1->Emit(kParticlesPerImpact);
  }
  impactPoints_.clear();
  ps1->Object().SetLocalPosition(kZero);
}

}  // namespace skyhook
