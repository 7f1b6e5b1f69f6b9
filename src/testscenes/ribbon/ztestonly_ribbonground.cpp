/*
 * Keeps one ribbon level alive in `STATE::goLevel`, which the first component replaces at a click.
 * The tour compares that shared pointer with the level it saw last, and so knows when to start
 * again.
 */
#include "testscenes/ribbon/ztestonly_ribbonground.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "rescue/state/flight_state.h"
#include "testscenes/ribbon/level_maker_ribbon_of_ground.h"

namespace skyhook {
namespace {

using LevelMakerRibbonOfGround::LineSeg;
using LevelMakerRibbonOfGround::linesegs;

constexpr float kTourSpeed = 16;      ///< units a second
constexpr float kTourSnappiness = 3;  ///< a rate per second

/// At `x`, as high as the start of the piece there.
Vec3 GroundAt(float x) {
  // Takes the first piece that ends beyond `x`, so the pieces must run from left to right. Past
  // the last one the height is 0.
  const auto seg = std::ranges::find_if(linesegs, [x](const LineSeg& seg) { return seg.End().x > x; });
  return {x, seg == linesegs.end() ? 0 : seg->origin.y, 0};
}

}  // namespace

void ztestonly_ribbonground::OnStart() { STATE::goLevel = nullptr; }

void ztestonly_ribbonground::OnFrame() {
  // The exchange clears the shared pointer first, so the next line builds the new level in the
  // same frame.
  if (Input::PointerDown()) Destroy(std::exchange(STATE::goLevel, nullptr));
  if (!STATE::goLevel) STATE::goLevel = LevelMakerRibbonOfGround::Create();
}

void RibbonTour::OnLateFrame() {
  if (!STATE::goLevel) return;
  if (level_ != STATE::goLevel || x_ > LevelMakerRibbonOfGround::v2floor.x) {
    level_ = STATE::goLevel;
    x_ = STATE::SpaceTaxiHomeLeftX;
    Object().SetPosition(GroundAt(x_));
  }
  x_ += kTourSpeed * Clock::DeltaTime();
  // Covers a part of the remaining way, so steps in the ground are smoothed and the rig trails
  // `x_` by about 16 / 3 = 5.3 units.
  Object().SetPosition(Lerp(Object().Position(), GroundAt(x_), kTourSnappiness * Clock::DeltaTime()));
}

}  // namespace skyhook
