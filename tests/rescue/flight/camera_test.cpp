/*
 * Measures where the camera comes to rest relative to the ship, for a hovering, landed, fast,
 * tilted and dragged view. The camera eases toward its place, so each offset is read after enough
 * time has passed. In the touch tests the launch comes before Hover, since it starts the game
 * afresh.
 */
#include "engine/graphics/camera.h"

#include "framework/product/product_configuration.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/camera/look_away.h"
#include "rescue/flight/flight_fixture.h"

namespace skyhook {
namespace {

class CameraTest : public FlightTest {
 protected:
  static Vec3 Offset() { return Camera::Main()->Object().Position() - Ship().Position(); }

  /// Holds the ship still in mid-air until the camera has caught up.
  void Hover() {
    Fly(kTwoEngines, kHighUp);
    // A kinematic body ignores gravity, so the ship stays put and the offset can settle.
    Body().SetKinematic(true);
    RunSeconds(3);
  }
};

TEST_F(CameraTest, ItClosesInOnALandedShipAndDrawsBackFromAFastOne) {
  Hover();
  EXPECT_THAT(Offset(), IsNear({0, 13, -80}, 0.05f));

  Fly(kTwoEngines);
  RunSeconds(12);
  EXPECT_THAT(Offset(), IsNear(Vec3(0, 13, -80) / 3.5f, 0.05f));

  Fly(kTwoEngines, kHighUp);
  for (int frame = 0; frame < 180; ++frame) {
    // The speed is written anew each frame, because the physics would otherwise change it during
    // the three seconds.
    Body().SetVelocity({15, 0, 0});
    RunFrames();
  }
  EXPECT_NEAR(Offset().z, -130, 1);
}

TEST_F(CameraTest, WithoutTheAnchorItRollsWithTheShipTheShortWay) {
  ProductConfiguration::SetEnableEverything(true);
  SETTINGS::SetEnableCameraAnchor(false);
  Hover();
  Ship().SetRotation(Euler(0, 0, 330));
  RunSeconds(0.3f);
  // 330 degrees is 30 the other way. Turning the short way passes down from 360, so an early
  // reading lies above 330, while the long way would begin with small angles.
  EXPECT_GT(STATE::ccg->Object().EulerAngles().z, 330);
  RunSeconds(4);
  EXPECT_THAT(STATE::ccg->Object().Up(), IsNear(Ship().Up(), 0.01f));
  EXPECT_THAT(Offset(), IsNear({0, 0, -80}, 0.05f));
  EXPECT_TRUE(STATE::ccg->GetComponent<AttitudeIndicator>());
}

TEST_F(CameraTest, ALoneDragFromNearTheShipPansTheViewAndStartsTheClock) {
  Launch("--flavour touch --size 1280x720");
  Hover();
  // This finger starts far from the ship and then slides onto it, and where it began decides that
  // it is no drag.
  Touch({100, 100});
  RunFrames(2);
  Touch({640, 300});
  RunFrames(2);
  EXPECT_FALSE(LookAway::IsLookingAway);
  Drive("lift 0");
  RunFrames(2);

  Touch({640, 300});
  RunFrames(2);
  // The finger moves 128 pixels, a tenth of the screen's width, and the view shifts by 32 and
  // draws back.
  Touch({768, 300});
  RunSeconds(3);
  EXPECT_THAT(Offset(), IsNear({32, 13, -150}, 0.1f));
  EXPECT_TRUE(STATE::MissionTimerRunning());

  // A second finger ends the pan, and the camera returns to its resting offset.
  Touch({100, 100}, 1);
  RunSeconds(3);
  EXPECT_THAT(Offset(), IsNear({0, 13, -80}, 0.1f));
}

TEST_F(CameraTest, AClickInAPauseIsNoDrag) {
  Launch("--flavour touch --size 1280x720");
  Hover();
  Clock::SetTimeScale(0);
  Touch({640, 300});
  RunFrames(2);
  EXPECT_FALSE(LookAway::IsLookingAway || STATE::MissionTimerRunning());
}

}  // namespace
}  // namespace skyhook
