/*
 * Checks the radar by what it really draws: the quads of a frame are filtered by texture name and
 * turned into screen rectangles. The ship hangs still at the centre of interest while blips are
 * placed around it. How many rescuees are aboard is a static count that decides about blinking and
 * about the reminder, so tests set it first.
 */
#include "engine/graphics/overlay.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/flight/flight_fixture.h"
#include "rescue/radar/green_dot_reminder.h"
#include "rescue/radar/radar_system.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RadarTest : public FlightTest {
 protected:
  RadarTest() {
    Launch("--size 1920x1080");
    Fly(kTwoEngines, kHighUp);
    // A kinematic body does not fall, so the directions to the blips stay the same throughout.
    Body().SetKinematic(true);
  }

  /// Where the next frame draws blips.
  std::vector<Rect> NextBlips() {
    RunFrames();
    std::vector<Rect> blips;
    for (const OverlayQuad& quad : Overlay::Quads()) {
      if (!quad.texture || quad.texture->Name() != "radarblip1") continue;
      // Corners 0 and 2 are opposite each other: their mean is the centre, and the absolute
      // difference is the size whichever way the quad is wound.
      const std::array<Vec2, 4> corners = quad.Corners();
      blips.push_back(Rect::Around((corners[0] + corners[2]) / 2.0f, glm::abs(corners[2] - corners[0])));
    }
    return blips;
  }

  int FramesWithoutBlips(int frames) {
    int count = 0;
    while (frames-- > 0) count += NextBlips().empty();
    return count;
  }
};

TEST_F(RadarTest, OnlyWhatIsOutOfSightShowsOnTheBorder) {
  // With somebody aboard blips do not blink, so an empty frame means that nothing is to be shown.
  RescueeFactory::StatisticsRescueesAboard = 1;
  RunSeconds(3);
  RadarSystem::AddBlip(Ship(), kGreen);
  EXPECT_THAT(NextBlips(), IsEmpty());

  // 500 to the right and 200 down is out of sight, so the blip sits in the bottom right corner,
  // from (1853, 1013) to (1920, 1080).
  RadarBlip& blip = RadarSystem::AddBlip(Ship().Position(), kYellow, {500, -200, 0});
  EXPECT_THAT(NextBlips(), ElementsAre(Rect{1920 - 67, 1080 - 67, 67, 67}));

  RadarSystem::Instance().keepClear = {{1700, 0, 200, 100}};
  // Above the ship the blip would take the top right corner, but there x from 1853 overlaps the
  // kept-clear area, which reaches to 1900. It moves down to that area's lower edge at y = 100.
  blip.offset.y = 200;
  EXPECT_THAT(NextBlips(), ElementsAre(Rect{1920 - 67, 100, 67, 67}));

  blip.SetEnabled(false);
  EXPECT_THAT(NextBlips(), IsEmpty());
  Destroy(blip.Object());
  RunFrames(2);
  // Destroying the object also removes its blip from the list; the one on the ship remains.
  EXPECT_EQ(RadarSystem::Instance().AllBlips.size(), 1);
}

TEST_F(RadarTest, BlipsBlinkOnlyUntilSomebodyIsAboard) {
  RescueeFactory::StatisticsRescueesAboard = 0;
  RadarSystem::AddBlip(Vec3(1000, 0, 0), kGreen);
  // Blips are hidden for a quarter of the time: 75 of 300 frames.
  EXPECT_NEAR(FramesWithoutBlips(300), 75, 5);
  RescueeFactory::StatisticsRescueesAboard = 1;
  EXPECT_EQ(FramesWithoutBlips(300), 0);
}

TEST_F(RadarTest, TheReminderComesBackUntilSomebodyIsAboard) {
  RescueeFactory::StatisticsRescueesAboard = 0;
  STATE::goLevel->AddComponent<GreenDotReminder>();
  // The waits add up: nothing at 4.9 seconds, shown at 5.7, gone at 35.7 and back at 36.7.
  for (const auto& [wait, shown] : {std::pair{4.9f, false}, {0.8f, true}, {30, false}, {1, true}}) {
    RunSeconds(wait);
    EXPECT_EQ(Shows("green diamonds"), shown) << wait;
  }
  RescueeFactory::StatisticsRescueesAboard = 1;
  // As long as the last two waits together, in which the reminder would have come back.
  RunSeconds(31);
  EXPECT_FALSE(Shows("green diamonds"));
}

}  // namespace
}  // namespace skyhook
