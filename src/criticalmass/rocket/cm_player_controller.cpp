/*
 * Builds the rocket and flies it. Each physics step gathers controller, keys and fan into one
 * fresh Command and then applies it as force, exhaust, sound and lean. The controller is read
 * before the fan because it passes its stick on through the fan's shared vector. Contacts raise
 * the hit count and damage in CMGlobals, which criticalmass_playing checks every frame.
 */
#include "criticalmass/rocket/cm_player_controller.h"

#include <algorithm>
#include <cmath>

#include "criticalmass/pieces/bounce_particle_maker.h"
#include "criticalmass/rocket/cm_explosion.h"
#include "criticalmass/rocket/cm_input_fan.h"
#include "criticalmass/rocket/cm_rocket2_rotate_parts.h"
#include "criticalmass/rocket/collision_evaluator.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/scene/templates.h"
#include "framework/gui/orientation_change_sensor.h"
#include "framework/input/my_input.h"
#include "framework/product/configure.h"
#include "framework/product/performance_configuration.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kModelScale = 0.5f;
constexpr float kModelRadius = 1.2f;
constexpr float kShadowRadius = 1;

/// A stick, a fan or an engine level counts only beyond this.
constexpr float kDeadZone = 0.1f;

/// Particles a second at full power.
constexpr float kExhaustRate = 500;

}  // namespace

CMPlayerController& CMPlayerController::Create(Vec3 position) {
  SceneObject& root = SceneObject::Create("CMPlayerController.Create ();");
  root.SetPosition(position);
  auto& rocket = root.AddComponent<CMPlayerController>();
  rocket.BuildModel();
  rocket.BuildBody();
  rocket.cmif = CMInputFan::Create();
  // A fan keeps the layout of the screen it was created for, so a turn of the device replaces it.
  OrientationChangeSensor::Create(&root, [&rocket] { rocket.ReplaceFan(); });
  STATE::GotoScene(BounceParticleMaker::s_SceneName, true);
  return rocket;
}

void CMPlayerController::BuildModel() {
  goPivot = Object().CreateChild("Pivot");
  // The model hangs under the pivot, so it leans with it, and an explosion takes over that lean.
  // The collider sits on the model and goes when the model is destroyed.
  goVisible = Instantiate("CM/Models/CMRocket2/CMRocket2", goPivot.Get());
  goVisible->SetLocalScale(Vec3(kModelScale));
  goVisible->AddComponent<SphereCollider>().SetRadius(kModelRadius);
  goVisible->AddComponent<CMRocket2_RotateParts>();
  psEngine = Instantiate("CM/Prefabs/CMEngine1", goPivot.Get()).Child(0).RequireComponent<ParticleEmitter>();
  psEngine->emitting = false;
  if (PerformanceConfiguration::EnableShadowBlob) STATE::AddBlobShadow(Object(), kZero, kShadowRadius);
}

void CMPlayerController::BuildBody() {
  rb = Object().AddComponent<Rigidbody>();
  rb->freezePosition = {.z = true};
  rb->freezeRotation = {.x = true, .y = true, .z = true};
  Physics::SetGravity(kDown * CMGlobals::WorldGravity());
  // Both thrusts scale with the world's gravity. Gravity 10 and a margin of 1.5 give (7.5, 15),
  // and a key then pushes with 15 * 1.2 = 18.
  InputFanThrustXY = Vec2(EngineThrustPowerXvsY, 1) * CMGlobals::WorldGravity() * CMGlobals::WorldEngineMargin();
}

void CMPlayerController::ReplaceFan() {
  // Read before the old fan is destroyed, so that a turn of the device while the rocket is
  // disabled does not bring up a live fan.
  const bool shown = cmif->Enabled();
  Destroy(cmif->Object());
  cmif = CMInputFan::Create();
  cmif->SetEnabled(shown);
}

void CMPlayerController::YouAreDead() {
  // goVisible is destroyed by the first call, so a second one must not reach it.
  if (exploded) return;
  exploded = true;
  BlowUpCMPart(*goVisible);
}

// The body is left kinematic here; OnPhysicsStep releases it at the first input.
void CMPlayerController::OnEnable() {
  if (cmif) cmif->SetEnabled(true);
}

void CMPlayerController::OnDisable() {
  if (psEngine) psEngine->emitting = false;
  if (cmif) cmif->SetEnabled(false);
  if (rb) rb->SetKinematic(true);
  AUDIO::SetEngineLevel(0);
}

void CMPlayerController::OnPhysicsStep() {
  Command command;
  if (configure::CTRLR()) UpdateControllerInput(command);
  if (!Application::IsHandheld()) UpdateKeyboardInput(command);
  UpdateFanInput(command);

  // OnDisable made the body kinematic, so this runs once after each pause in control, and the
  // clock does not run while the player has yet to touch anything.
  if (command.anyInput && rb->IsKinematic()) {
    CMGlobals::MissionTimerRunning = true;
    rb->SetKinematic(false);
  }
  rb->AddForce(command.force);
  UpdateEngine(command.engineLevel);
  UpdateTipAngle(command.tipAngle);
}

// A button alone releases the rocket without thrust. A stick beyond the dead zone overwrites the
// fan's vector, and UpdateFanInput turns it into force in the same step. Nothing here clears the
// vector when the stick returns to rest; CMInputFan::OnFrame does that.
void CMPlayerController::UpdateControllerInput(Command& command) const {
  const MyInput& input = *MyInput::Instance();
  if (input.Button1Down()) command.anyInput = true;
  const Vec3 stick(input.AxisX1(), input.AxisY1(), 0);
  const float deflection = std::max(std::abs(stick.x), std::abs(stick.y));
  if (deflection <= kDeadZone) return;
  command.anyInput = true;
  SkyhookUIButtons::RAW_InputFanV3 = stick;
  SkyhookUIButtons::RAW_InputFanPower = deflection;
}

void CMPlayerController::UpdateKeyboardInput(Command& command) const {
  const auto push = [&](Vec3 direction, float tipAngle) {
    command.anyInput = true;
    command.force += direction * InputFanThrustXY.y * ExtraThrustForKeyboard;
    command.engineLevel = 1;
    command.tipAngle = tipAngle;
  };
  const MyInput& input = *MyInput::Instance();
  if (Input::KeyHeld(Key::LeftArrow) || input.AxisX1Left()) push(kLeft, MaxShipTipAngle);
  if (Input::KeyHeld(Key::RightArrow) || input.AxisX1Right()) push(kRight, -MaxShipTipAngle);
  // Up is handled last and passes on the angle set so far, so left and up together push both ways
  // and still lean 45 degrees.
  if (Input::KeyHeld(Key::UpArrow) || input.AxisY1Up()) push(kUp, command.tipAngle);
}

// The force applies even inside the dead zone; only release, lean and engine level wait for more.
// The angle is measured from straight up, so (0.35, 0.35) leans to -45, to the right. Running
// last, this replaces the lean and level set by keys, while the forces add up.
void CMPlayerController::UpdateFanInput(Command& command) const {
  const Vec3 fan = SkyhookUIButtons::RAW_InputFanV3;
  command.force += fan * Vec3(InputFanThrustXY, 0);
  if (Length(fan) <= kDeadZone) return;
  command.anyInput = true;
  command.tipAngle = -Degrees(std::atan2(fan.x, fan.y));
  command.engineLevel = SkyhookUIButtons::RAW_InputFanPower;
}

// The sound eases in, from 0 towards 1 as 0.1, 0.19 and so on, while the exhaust follows the
// command at once: level 0.5 emits 250 particles a second.
void CMPlayerController::UpdateEngine(float commandedLevel) {
  engineLevel_ = Lerp(engineLevel_, commandedLevel, EngineAudioVisualLevelSnappiness);
  AUDIO::SetEngineLevel(engineLevel_);
  psEngine->emitting = commandedLevel > kDeadZone;
  psEngine->rate = commandedLevel * kExhaustRate;
}

// Each step covers a tenth of what remains: from 0 towards 45 the lean is 4.5, then 8.55. Without
// a command it eases back to upright.
void CMPlayerController::UpdateTipAngle(float commandedAngle) {
  tipAngle_ = Lerp(tipAngle_, commandedAngle, ShipAngleSnappiness);
  goPivot->SetLocalRotation(Euler(0, 0, tipAngle_));
}

// Every new contact counts as a hit, however light, and one is enough to lose the no-bump result.
void CMPlayerController::OnContactBegin(const Contact& contact) {
  ++CMGlobals::PlayerShipHitCount;
  CollisionEvaluator::TakeImpact(contact, "Player", CMGlobals::WorldPlayerFragility(), CMGlobals::PlayerDamage);
}

// A lasting contact can add damage but is not counted as another hit.
void CMPlayerController::OnContactStay(const Contact& contact) {
  CollisionEvaluator::CheckContactPointsForDamageProperties(contact, CMGlobals::PlayerDamage);
}

}  // namespace skyhook
