/*
 * Chooses the control scheme, gathers the landers and decides which one is flown. At the start it
 * puts the input component and the matching controller on its own object, then selects the
 * leftmost lander and moves it to the starting place. The controller reads the selected body and
 * mass through callables, so a change of lander reaches it without a new setup. The death signal
 * silences the engine, puts out the flame and clears the latch.
 */
#include "lander2d/controls/lander2d_master_control_program.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scenes.h"
#include "lander2d/controls/lander2d_analog_controls.h"
#include "lander2d/controls/lander2d_button_controls.h"
#include "lander2d/entry/lander2d.h"
#include "lander2d/fate/checkpoints.h"
#include "lander2d/settings/lander2d_control_types.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

Ref<Lander2DMasterControlProgram> instance;

void OnDeath(Cubby& /*signal*/) {
  Lander2DMasterControlProgram::SilenceEngines();
  Lander2DSharedCandle::PutOut();
  // A latched engine burns with no finger down, so the latch has to be cleared too or the thrust
  // would come back.
  CBM::Lander2D::EngineLatched().SetbValue(false);
}

const SceneObject* CheckpointOrBeginning() {
  if (Lander2DCheckpointManager::HaveReachedAnyCheckpoints()) {
    return Lander2DCheckpointManager::Instance().GetLatestCheckpoint();
  }
  return FindObject(Lander2D::s_Lander2DSpawnPointName);
}

}  // namespace

Lander2DMasterControlProgram& Lander2DMasterControlProgram::Instance() {
  if (!instance) {
    instance = SceneObject::Create("Lander2DMasterControlProgram").AddComponent<Lander2DMasterControlProgram>();
  }
  return *instance;
}

float Lander2DMasterControlProgram::GravityMagnitude() { return Length(Physics2D::Gravity()); }

void Lander2DMasterControlProgram::SilenceEngines() {
  // Volume 0 and pitch 1 are the same values that the 2020 controller aims for at zero thrust.
  CBM::Lander2D::Audio::EngineVolume().SetfValue(0);
  CBM::Lander2D::Audio::EnginePitch().SetfValue(1);
}

void Lander2DMasterControlProgram::SelectLanderNo(int index) {
  lastSelectedIndex_ = index;
  // An index outside the list makes at() throw. A lander that has since been destroyed leaves
  // selected_ empty, and OnFrame then removes this object.
  selected_ = landers_.at(index);
  if (!selected_) return;
  body_ = selected_->GetComponent<Rigidbody2D>();
  // The mass covers the lander's separate bodies, since weight and closed-loop torque are scaled
  // by the whole: parts of 8, 1 and 1 give 10.
  totalMass_ = 0;
  for (const Rigidbody2D* part : selected_->Object().GetComponentsInChildren<Rigidbody2D>()) totalMass_ += part->Mass();
  Log::Info("Controlling lander {}: {}", index, selected_->Description);
}

void Lander2DMasterControlProgram::CycleLander() {
  // The remainder wraps the count, so with three landers number 2 is followed by 0. The test for
  // an empty list also prevents a division by zero.
  if (!landers_.empty()) SelectLanderNo((lastSelectedIndex_ + 1) % static_cast<int>(landers_.size()));
}

Vec3 Lander2DMasterControlProgram::GetPlayersLastPosition() const {
  return selected_ ? selected_->Object().Position() : kZero;
}

void Lander2DMasterControlProgram::OnEnable() {
  // Connected under this component as the key, which OnDisable uses to disconnect again.
  CBM::Lander2D::SignalDeathOfLander().OnChanged.Connect(*this, OnDeath);
}

void Lander2DMasterControlProgram::OnStart() {
  // The controls can be set up before a lander is selected, because the controller asks for the
  // body in each step and gets null until then.
  if (CurrentControlType() == Lander2DControlType::ANALOG) {
    Setup2020();
  } else {
    SetupCheese();
  }
  CBMConfigure::Configure();

  landers_ = Lander2DIdentifier::GetAndSortLaterally();
  if (landers_.empty()) return;
  // Selection has to come before the move, which uses selected_ without a check.
  SelectLanderNo(0);
  AttemptToLocateAtCheckpointOrBeginning();
}

void Lander2DMasterControlProgram::OnFrame() {
  UpdateSelectLander();
  // This also covers a start without landers, where selected_ was never set.
  if (!selected_) Destroy(Object());
}

void Lander2DMasterControlProgram::OnDisable() {
  CBM::Lander2D::SignalDeathOfLander().OnChanged.Disconnect(*this);
  SilenceEngines();
}

FlownLander Lander2DMasterControlProgram::SelectedLander() const {
  return {.GetRB2D = [this] { return body_.Get(); },
          .GetTotalMass = [this] { return totalMass_; },
          .GetGravity = GravityMagnitude};
}

void Lander2DMasterControlProgram::Setup2020() {
  Lander2DController2020::Attach(Object(), SelectedLander(), Lander2DAnalogControls::Attach(Object()).Inputs(),
                                 Lander2DControlMargin::CurrentControlMargin());
}

void Lander2DMasterControlProgram::SetupCheese() {
  Lander2DOriginalCheeseController::Attach(Object(), SelectedLander(),
                                           Lander2DButtonControls::Attach(Object()).Inputs());
}

void Lander2DMasterControlProgram::AttemptToLocateAtCheckpointOrBeginning() const {
  const SceneObject* target = CheckpointOrBeginning();
  if (!target) return Log::Info("Unable to find spawnpoint; leaving player(s) where we found them.");
  // Only the selected lander is moved; the others stay where the scene put them. The offset keeps
  // it from starting at the target's own position.
  selected_->Object().SetPosition(target->Position() + kUp);
}

void Lander2DMasterControlProgram::UpdateSelectLander() {
  for (int i = 0; i < std::ssize(landers_); ++i) {
    if (!Input::KeyDown(NumberKeyFor(i))) continue;
    // The flame is put out before the switch, so it does not linger under the lander that is being
    // left. If several number keys go down in one frame, the highest number wins.
    Lander2DSharedCandle::PutOut();
    SelectLanderNo(i);
  }
}

}  // namespace skyhook
