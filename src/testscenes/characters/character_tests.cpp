/*
 * Drives crew animations for viewing by hand. One component spawns two figures and gives each an
 * endless routine that changes its "speed" at random intervals, while the camera moves right. The
 * other sets the same parameter from held keys in every frame.
 */
#include "testscenes/characters/character_tests.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "framework/scenes/escape.h"
#include "rescue/employees/rescuee_controller.h"

namespace skyhook {
namespace {

// The values of the animation's "speed".
constexpr float kStand = 0;
constexpr float kWalk = RescueeController::xVelocityWalkAround;
constexpr float kRun = RescueeController::xVelocityRunToPlayer;

// Taken in this order, over and over: turns 0, 1 and 2 walk, run and stand, and turn 3 walks
// again.
constexpr std::array kGaits{kWalk, kRun, kStand};
constexpr float kPanSpeed = 1;  ///< units a second

}  // namespace

void ztestonly_roadworker::OnStart() {
  Escape::AttachToMenu(Object());
  Run(RunRoadworker({-4, 0, 0}, "Prefabs/Crew/Roadworker_prefab"));
  Run(RunRoadworker({-2, 0, 0}, "Prefabs/Crew/Roadworker_xmas_prefab"));
}

void ztestonly_roadworker::OnFrame() {
  if (Camera* camera = Camera::Main()) camera->Object().Move(kRight * (kPanSpeed * Clock::DeltaTime()));
}

// `path` is taken by value, so the routine owns its text across each wait.
Routine ztestonly_roadworker::RunRoadworker(Vec3 position, std::string path) {
  const Ref<Animator> animator = Instantiate(path, position, Euler(0, 90, 0)).RequireComponent<Animator>();
  for (size_t turn = 0;; ++turn) {
    const float seconds = Random::Float(1, 2);
    // The wait comes first, so a figure keeps its initial animation for one to two seconds.
    co_await Seconds(seconds);
    animator->SetFloat("speed", kGaits[turn % kGaits.size()]);
  }
}

void CrewRescueeTestController::OnFrame() {
  auto& animator = RequireComponent<Animator>();
  if (Input::KeyDown(Key::W)) animator.SetTrigger("wave");
  // R wins when both keys are held, and releasing both returns to standing.
  animator.SetFloat("speed", Input::KeyHeld(Key::R) ? kRun : (Input::KeyHeld(Key::Space) ? kWalk : kStand));
}

}  // namespace skyhook
