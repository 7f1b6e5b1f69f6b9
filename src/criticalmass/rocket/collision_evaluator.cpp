/*
 * Turns physics contacts into damage that the caller accumulates. An impact is first measured by
 * its closing speed, then logged, compared with the shared limit, and given sound and particles.
 * The check for deadly surfaces comes last and can also be called by itself.
 */
#include "criticalmass/rocket/collision_evaluator.h"

#include <algorithm>

#include "criticalmass/pieces/bounce_particle_maker.h"
#include "criticalmass/rocket/damage_properties.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/log.h"
#include "framework/sound/audio.h"

namespace skyhook::CollisionEvaluator {

// The fastest contact point counts, not the sum, so many points do not inflate a knock. Points
// that move apart give a negative product and leave the result at 0.
float ComputeSeverity(const Contact& contact, float fragility) {
  if (fragility <= 0) return 0;
  float severity = 0;
  for (const ContactPoint& point : contact.points) {
    severity = std::max(severity, Dot(point.normal, contact.relativeVelocity));
  }
  return severity;
}

void TakeImpact(const Contact& contact, std::string_view who, float fragility, float& damage) {
  const float severity = ComputeSeverity(contact, fragility);
  Log::Info("{} impact severity is {:.2f}m/s", who, severity);
  // With a limit of 10, a speed of 9.9 adds nothing and 12 adds 12.
  if (severity >= CMGlobals::CollisionImpactSeverityLimit) damage += severity;
  AUDIO::PlayBumpVelocity(Length(contact.relativeVelocity));
  for (const ContactPoint& point : contact.points) BounceParticleMaker::BounceImpactAt(point.point);
  // This has to follow the addition, because it overwrites the damage instead of adding to it.
  CheckContactPointsForDamageProperties(contact, damage);
}

void CheckContactPointsForDamageProperties(const Contact& contact, float& damage) {
  const auto* properties = contact.other.GetComponent<DamageProperties>();
  if (properties && properties->Deadly) damage = CMGlobals::CollisionImpactSeverityLimit;
}

}  // namespace skyhook::CollisionEvaluator
