/*
 * Handles both ends of a lander's death: a hard contact raises the signal, and the exploder
 * answers it. The two share nothing but that signal, so either can be used alone.
 */
#include "lander2d/fate/death.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics2d/contact2d.h"
#include "engine/scene/templates.h"
#include "lander2d/controls/lander2d_master_control_program.h"

namespace skyhook {

void Lander2DTouchKillsPlayer::OnContactBegin2D(const Contact2D& contact) {
  float impulse = 0;
  // The points of one contact are added up: with a limit of 7, impulses of 3 and 4 reach it and
  // kill, though neither would alone.
  for (const ContactPoint2D& point : contact.points) impulse += point.normalImpulse;
  if (impulse >= CBM::Lander2D::MaximumSurvivableImpulse().fValue()) CBM::Lander2D::SignalDeathOfLander().Poke();
}

void Lander2DPlayerExploder::Describe(Fields<Lander2DPlayerExploder>& fields) {
  fields.Add("PlayerExplosionTemplates", &Lander2DPlayerExploder::PlayerExplosionTemplates);
}

void Lander2DPlayerExploder::OnEnable() {
  Listen(CBM::Lander2D::SignalDeathOfLander(), [this] { OnDeath(); });
}

void Lander2DPlayerExploder::OnDeath() const {
  if (PlayerExplosionTemplates.empty()) {
    return Log::Warning("Lander2DPlayerExploder: please provide explosion templates");
  }
  Instantiate(*Random::Pick(PlayerExplosionTemplates),
              Lander2DMasterControlProgram::Instance().GetPlayersLastPosition());
}

}  // namespace skyhook
