/*
 * Shows a picture with a total below it and switches between two such pairs. `Cycle` is an endless
 * routine that writes `alpha` and `statMode`, and `OnGui` turns them into a width and a choice of
 * picture. The mode changes right after the picture has narrowed to a sliver, which hides the
 * switch.
 */
#include "frontend/panels/mainmenu_statistics_tracker.h"

#include "engine/base/clock.h"
#include "framework/gui/our_styles.h"
#include "framework/pictures/lazy.h"
#include "framework/settings/statistics.h"

namespace skyhook {
namespace {

constexpr float kFlipSeconds = 0.2f;
constexpr float kHoldSeconds = 3;

/// The picture's share of its width when it is edge-on.
constexpr float kSliver = 0.001f;
constexpr float kNumberHeight = 0.35f;

}  // namespace

mainmenuStatisticsTracker& mainmenuStatisticsTracker::Create(std::function<Rect()> rectMaker) {
  auto& tracker = SceneObject::Create("mainmenuStatisticsTracker.Create();").AddComponent<mainmenuStatisticsTracker>();
  // Must be set before the first `OnGui`, which calls it unchecked; an empty function would throw.
  tracker.RectMaker = std::move(rectMaker);
  return tracker;
}

Routine mainmenuStatisticsTracker::Cycle() {
  while (true) {
    auto flipIn = Flip(0, 1);
    co_await flipIn;
    co_await Seconds(kHoldSeconds);
    auto flipOut = Flip(1, 0);
    co_await flipOut;
    statMode = statMode == StatMode::Alive ? StatMode::Death : StatMode::Alive;
  }
}

Routine mainmenuStatisticsTracker::Flip(float from, float to) {
  for (float elapsed = 0; elapsed < kFlipSeconds;) {
    co_await NextFrame();
    // Goes by time, not by frames: at 0.05 seconds a frame, `alpha` passes through about 0.25, 0.5
    // and 0.75 on its way to 1.
    elapsed += Clock::DeltaTime();
    alpha = Lerp(from, to, elapsed / kFlipSeconds);
  }
}

void mainmenuStatisticsTracker::OnGui() {
  const bool alive = statMode == StatMode::Alive;
  const Rect picture = RectMaker();
  // The sliver keeps the scale from reaching zero, where the matrix would have no inverse. The
  // reset below keeps the number at full width.
  Gui::ScaleAround({alpha + kSliver, 1}, picture.Center());
  Gui::DrawTexture(picture, alive ? LAZY::t2d_crew_alive() : LAZY::t2d_crew_death());
  Gui::ResetMatrix();

  const int total = alive ? Statistics::TotalRescueesRescued() : Statistics::TotalDeaths();
  Gui::Label({picture.x, picture.YMax(), picture.width, picture.height * kNumberHeight}, std::to_string(total),
             OurStyles::LABELCJ(12));
}

}  // namespace skyhook
