#include "testscenes/race/race_timer.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/physics/rigidbody.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr float kShortestRaceSeconds = 0.5f;
constexpr long kTenthsPerMinute = 600;

/// Rounds before it splits off the minutes, so that the seconds never read 60.0.
std::string FormatTime(float seconds) {
  const long tenths = std::lround(seconds * 10);
  return Format("Time:{0}:{1:00.0}", tenths / kTenthsPerMinute, tenths % kTenthsPerMinute / 10.0);
}

}  // namespace

void RaceTimer::StartRace() {
  if (!STATE::goPlayer) return;
  STATE::RandomizePlayerStartLocation();
  // Sprung legs are bodies of their own, and would drag the ship along.
  for (Rigidbody* body : STATE::goPlayer->GetComponentsInChildren<Rigidbody>()) {
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
  RaceIsOn = true;
  TimeElapsed = 0;
}

void RaceTimer::EnteredGoal() {
  if (TimeElapsed >= kShortestRaceSeconds) StopRace();
}

void RaceTimer::OnFrame() {
  if (RaceIsOn) TimeElapsed += Clock::DeltaTime();
  TimeString = FormatTime(TimeElapsed);
}

void RaceTimer::OnGui() {
  Gui::Label(MR::SRF(0, 0.15f, 0.4f, 0.1f), TimeString, OurStyles::LABELRJ(12));
  if (!RaceIsOn && Gui::Button(MR::SRF(0.6f, 0.15f, 0.4f, 0.1f), "START!", OurStyles::BUTTONBASE(12))) StartRace();
}

}  // namespace skyhook
