#include "rescue/damage/damage_taker.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "framework/settings/settings.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/landing/ground_tags.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kCrashShakeSeconds = 1;
constexpr float kCrashShakeAmount = 0.4f;

// For the hardest bump that the ship survives.
constexpr float kBumpShakeSeconds = 0.35f;
constexpr float kBumpShakeAmount = 0.5f;

/// In each step of contact, the chance of a new jet is the touching timer over this.
constexpr float kJetOdds = 64;

/// The fastest impact that the ship survives, in units a second.
float SpeedLimit() { return SETTINGS::SkyhookDifficulty() == SkyhookDifficultyType::CASUAL ? 12 : 5; }

}  // namespace

void DamageTaker::ApplyStandardBump() {
  DamageManager::AddRandomDamageJetAroundPlayer();
  ++STATE::ImpactCounter;
  STATE::SetWicWarning(true);
}

std::string DamageTaker::StandardImpactDeathDetails(const Contact& contact) {
  return Format("cod:impact/vel:{0:0.0}/ang:{1:0}", Length(contact.relativeVelocity), STATE::goPlayer->EulerAngles().z);
}

void DamageTaker::OnContactBegin(const Contact& contact) {
  if (!STATE::goPlayer) return;
  const SceneObject& other = contact.other.Object();
  Log::Info("DamageTaker: hit {}", other.Name());

  const float severity = Length(contact.relativeVelocity) / SpeedLimit();
  if (severity > 1 || other.Tag() == kDeadlyTag) {
    CamFollow::ShakeThisCamera(kCrashShakeSeconds, kCrashShakeAmount);
    Explode(contact);
  } else {
    CamFollow::ShakeThisCamera(severity * kBumpShakeSeconds, severity * kBumpShakeAmount);
    ApplyStandardBump();
  }
}

void DamageTaker::OnContactStay(const Contact& contact) {
  if (!STATE::goPlayer) return;
  // Twice the step, because `OnFrame` goes on taking the time off.
  touchingTimer_ += 2 * Clock::DeltaTime();
  if (touchingTimer_ >= MaximumTouchingTimer) {
    Explode(contact);
  } else if (Random::Float(0, kJetOdds) < touchingTimer_) {
    DamageManager::AddRandomDamageJetAroundPlayer();
  }
}

void DamageTaker::OnFrame() { touchingTimer_ = MoveTowards(touchingTimer_, 0, Clock::DeltaTime()); }

void DamageTaker::Explode(const Contact& contact) {
  STATE::YouExplode(StandardImpactDeathDetails(contact));
  Destroy(*this);
}

}  // namespace skyhook
