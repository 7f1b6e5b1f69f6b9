#pragma once

#include <string_view>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/menus/cm_wave_results.h"
#include "criticalmass/open_level.h"
#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"

namespace skyhook {

/// Attempts at small levels that the test writes itself.
class CMAttemptTest : public GameTest {
 protected:
  /// A start at the origin, with the payload and the goal far off.
  static constexpr std::string_view kOpenSky =
      "{name: start}, {name: payload, position: [200, 0, 0]}, {name: goal, position: [300, 0, 0]}";

  /// Opens a template level whose children are `objects`, a list in YAML without its brackets.
  void Open(std::string_view objects, int world = 0) {
    const std::string name = fmt::format("fixture{}", ++levelCount_);
    AddData(fmt::format("CM/Levels/{}.object.yaml", name), fmt::format("children: [{}]", objects));
    OpenLevel(*this, {CMLevelType::TEMPLATE, {name}, name}, world);
  }

  /// Leaves the rocket waiting for its first command.
  void OpenPastTour(std::string_view objects = kOpenSky, int world = 0) {
    Open(objects, world);
    Drive("tap Return");
    RunUntil([] { return Rocket().Enabled(); });
  }

  /// Releases the rocket without a command, so the mission clock stays stopped.
  static void Throw(Vec3 velocity) {
    Rocket().rb->SetKinematic(false);
    Rocket().rb->SetVelocity(velocity);
  }

  static CMPlayerController& Rocket() { return *CMGlobals::cmpc; }
  static CMPayloadController& Payload() { return *CMGlobals::cmlc->payloads.at(0); }
  static CMGoalController& Goal() { return *CMGlobals::cmlc->goals.at(0); }

  /// The caption of the results; empty while the attempt goes on.
  static std::string Outcome() {
    const auto* results = FindComponent<CMWaveResults>();
    return results ? results->Reason : "";
  }

  bool Shows(std::string_view text) { return Drive("texts").find(text) != std::string::npos; }

 private:
  int levelCount_ = 0;
};

}  // namespace skyhook
