/*
 * Flies a craft that turns in place while the world moves by the opposite of its velocity. Each
 * frame, input changes `heading` and `velocity`, then the cushion, gravity and damping act on the
 * velocity, and the result is applied last.
 */
#include "testscenes/flight/hover_mode.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/input/my_layers.h"

namespace skyhook {

void HoverMode::Describe(Fields<HoverMode>& fields) {
  fields.Add("World", &HoverMode::World);
  fields.Add("RateOfTurn", &HoverMode::RateOfTurn);
  fields.Add("Acceleration", &HoverMode::Acceleration);
  fields.Add("Repeller", &HoverMode::Repeller);
  fields.Add("Gravity", &HoverMode::Gravity);
  fields.Add("Damping", &HoverMode::Damping);
  fields.Add("minHeight", &HoverMode::minHeight);
  fields.Add("targetHeight", &HoverMode::targetHeight);
}

void HoverMode::OnFrame() {
  const float seconds = Clock::DeltaTime();
  Steer(seconds);
  Hover(seconds);
  Object().SetRotation(Euler(0, heading, 0));
  World->Move(-velocity * seconds);
}

void HoverMode::Steer(float seconds) {
  heading += Input::Axis("Horizontal") * RateOfTurn * seconds;
  // `Forward()` still shows the last frame's rotation, as `OnFrame` applies the new heading after
  // this.
  velocity += Object().Forward() * (Input::Axis("Vertical") * Acceleration * seconds);
}

void HoverMode::Hover(float seconds) {
  if (const auto ground = Physics::Raycast(Object().Position(), kDown, targetHeight, {.layers = MyLayers::Terrain()})) {
    if (ground->distance < minHeight) {
      velocity.y = std::max(velocity.y, 0.0f);
    } else {
      // Halfway between the heights, at 2.5, the push is 0.5 * 50 = 25. It equals `Gravity` at
      // 3.7.
      velocity.y += InverseLerp(targetHeight, minHeight, ground->distance) * Repeller * seconds;
    }
  }
  velocity.y -= Gravity * seconds;
  velocity -= velocity * (Damping * seconds);
}

}  // namespace skyhook
