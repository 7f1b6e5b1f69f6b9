/*
 * Swings the pivot frame by frame and, once the interval has run out, starts a routine that fires
 * a volley while the swing stands still. The flag pauseSweepWhileFiring_ joins the two:
 * FireBullets raises and drops it, and while it is up OnFrame moves on neither the swing nor the
 * wait for the next volley. Each shot is then flown and ended by the components that FireShot
 * gives it.
 */
#include "combat/targets/ground_crust_gun_base1_controller.h"

#include "combat/weapons/projectiles.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/scene/templates.h"
#include "framework/input/my_layers.h"
#include "framework/scenes/state.h"
#include "framework/timers/timers.h"
#include "rescue/landing/ground_tags.h"

namespace skyhook {
namespace {

// Seconds.
constexpr float kEarliestVolley = -0.25f;
constexpr float kLatestVolley = 0.75f;
constexpr float kRestAfterVolley = 1;

constexpr float kBurstRadius = 0.7f;
constexpr float kBurstVolume = 0.25f;

SceneObject& MakeShot(Vec3 position) {
  SceneObject& shot = CreatePrimitive(Primitive::Sphere);
  shot.SetTag(kDeadlyTag);
  shot.SetPosition(position);
  shot.RequireComponent<MeshRenderer>().SetSharedMaterial(Resources::Load<Material>("Materials/Combat/gun_shot"));
  Instantiate("Prefabs/Combat/GunShotGlow", &shot);
  return shot;
}

}  // namespace

void GroundCrustGunBase1Controller::Describe(Fields<GroundCrustGunBase1Controller>& fields) {
  using Gun = GroundCrustGunBase1Controller;
  fields.Add("PivotLimit", &Gun::PivotLimit);
  fields.Add("SweepRate", &Gun::SweepRate);
  fields.Add("BulletTTL", &Gun::BulletTTL);
  fields.Add("BulletSpeed", &Gun::BulletSpeed);
  fields.Add("BulletCount", &Gun::BulletCount);
  fields.Add("BulletTimegap", &Gun::BulletTimegap);
  fields.Add("FiringInterval", &Gun::FiringInterval);
  fields.Add("pivot", &Gun::pivot);
  fields.Add("muzzle", &Gun::muzzle);
}

void GroundCrustGunBase1Controller::OnStart() {
  if (!pivot) pivot = STATE::FindChild(Object(), "pivot");
  if (!muzzle) muzzle = STATE::FindChild(Object(), "muzzle");
  // Sweep and FireShot use both without a check, so a gun that lacks either must not run.
  if (!pivot || !muzzle) {
    Log::Error("The gun base \"{}\" needs both a pivot and a muzzle.", Object().Name());
    return SetEnabled(false);
  }
  // Each gun starts somewhere else in its swing.
  if (SweepRate != 0) age_ = Random::Float(0, 4 * PivotLimit / SweepRate);
}

void GroundCrustGunBase1Controller::OnFrame() {
  if (pauseSweepWhileFiring_) return;
  Sweep();
  if (!BulletCount || BulletCount->iValue() == 0) return;

  readyToFire_ += Clock::DeltaTime();
  // The random part is drawn anew in each frame. With an interval of 3, no volley comes before
  // 2.75 seconds, and from 3.75 on any draw lets it through.
  if (readyToFire_ >= FiringInterval->fValue() + Random::Float(kEarliestVolley, kLatestVolley)) {
    readyToFire_ = 0;
    Run(FireBullets());
  }
}

void GroundCrustGunBase1Controller::Sweep() {
  age_ += Clock::DeltaTime();
  // PingPong runs from 0 to twice the limit and back. With a limit of 70 and a rate of 50 the
  // angle is -70 at age 0, 0 at 1.4, 70 at 2.8 and -70 again at 5.6, the full swing from which
  // OnStart draws.
  pivot->SetLocalRotation(Euler(0, 0, PingPong(age_ * SweepRate, 2 * PivotLimit) - PivotLimit));
}

Routine GroundCrustGunBase1Controller::FireBullets() {
  pauseSweepWhileFiring_ = true;
  // The count is read once for the volley but the gap before each wait, so a changed gap takes
  // effect in mid-volley. Three shots with a gap of 0.2 hold the swing for 0.6 + 1 seconds.
  for (int count = CBM::Combat::Gunbase1BulletCount().iValue(); count > 0; --count) {
    FireShot();
    const float gap = BulletTimegap->fValue();
    co_await Seconds(gap);
  }
  co_await Seconds(kRestAfterVolley);
  pauseSweepWhileFiring_ = false;
}

void GroundCrustGunBase1Controller::FireShot() const {
  SceneObject& shot = MakeShot(muzzle->Position());
  Ballistic::Attach(shot, pivot->Up() * BulletSpeed->fValue(), kZero);
  // Only terrain sets off the burst. A shot that meets none is left to its TTL.
  ContactExploder::Attach(shot, kBurstRadius, MyLayers::Terrain(),
                          [](Vec3 position) { BurstProjectile(position, kBurstVolume); });
  TTL::Attach(shot, BulletTTL->fValue());
}

}  // namespace skyhook
