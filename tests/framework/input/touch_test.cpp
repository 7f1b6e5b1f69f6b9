/*
 * Checks how mouse and fingers become one list of touches, and how a virtual stick turns a
 * finger's travel into output. Input is posted or driven first and takes effect in the frame that
 * is run after it, so the helpers for the stick always do both. Finger numbers tie the steps
 * together: the same number moves a finger that is already down, and lifting it ends the touch.
 */
#include <fmt/core.h>

#include "engine/input/input_events.h"
#include "framework/input/micro_touch.h"
#include "framework/input/va_button.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum TouchPhase;

using MicroTouchTest = GameTest;

TEST_F(MicroTouchTest, MouseComesFirstAndIsNeverStationary) {
  Launch("--platform Windows");
  Input::Post(Input::MouseMoved{{5, 6}});
  Input::Post(Input::MouseButtonChanged{true});
  Drive("touch 4 10 20");
  RunFrames();
  // The mouse has the id -99 and precedes the fingers. The driven touch counts y from the top, so
  // 20 becomes 720 - 20 = 700, while the posted mouse position is passed through as it is.
  EXPECT_THAT(MicroTouch::GatherMicroTouches(),
              ElementsAre(FieldsAre(-99, Began, Vec3(5, 6, 0)), FieldsAre(4, Began, Vec3(10, 700, 0))));
  RunFrames();
  // The mouse has not moved in this frame but is reported as Moved while its button is held.
  EXPECT_EQ(MicroTouch::GatherMicroTouches().at(0).phase, Moved);

  Drive("lift 4");
  Input::Post(Input::MouseButtonChanged{false});
  RunFrames();
  // Press and release fall in one frame, and only the end is reported.
  Input::Post(Input::MouseButtonChanged{true});
  Input::Post(Input::MouseButtonChanged{false});
  RunFrames();
  EXPECT_THAT(MicroTouch::GatherMicroTouches(), ElementsAre(FieldsAre(-99, Ended, Vec3(5, 6, 0))));
}

TEST_F(MicroTouchTest, MouseCountsOnceOrNotAtAll) {
  // The mouse counts on desktop platforms other than Linux, and on the touch flavour everywhere in
  // this table. Where both reasons apply it must still appear once.
  const std::pair<std::string, size_t> cases[] = {{"--platform Linux", 0},
                                                  {"--platform macOS", 1},
                                                  {"--platform Linux --flavour touch", 1},
                                                  {"--platform Windows --flavour touch", 1}};
  for (const auto& [options, count] : cases) {
    Launch(options);
    Input::Post(Input::MouseButtonChanged{true});
    RunFrames();
    EXPECT_EQ(MicroTouch::GatherMicroTouches().size(), count) << options;
  }
}

/// A stick on the left half of a screen on which 70 pixels of travel are a deflection of 1.
class VAButtonTest : public GameTest {
 protected:
  VAButtonTest() {
    Launch("--size 2000x1000");
    stick_ = SceneObject::Create("stick").AddComponent<VAButton>();
    // Only the left half of the 2000 pixels accepts a new touch.
    stick_->Setr_downable({0, 0, 1000, 1000});
  }

  void Place(int finger, float x, float y) {
    Drive(fmt::format("touch {} {} {}", finger, x, y));
    RunFrames();
  }

  void Lift(int finger) {
    Drive(fmt::format("lift {}", finger));
    RunFrames();
  }

  Ref<VAButton> stick_;
};

TEST_F(VAButtonTest, TravelBecomesDeflection) {
  // Travel is divided by 70 and y is turned over, since pixels run downwards: (140, -35) gives (2,
  // 0.5). A raw value of 0.1 is too small to reach the output. Clamping limits each axis by
  // itself, while normalizing shortens (3, 4) to (0.6, 0.8) and leaves anything shorter than 1
  // alone.
  const struct {
    bool clamp, normalize;
    Vec2 travel;
    Vec3 raw, output;
  } cases[] = {{false, false, {7, 0}, {0.1f, 0, 0}, kZero},
               {false, false, {140, -35}, {2, 0.5f, 0}, {2, 0.5f, 0}},
               {true, false, {-140, 35}, {-1, -0.5f, 0}, {-1, -0.5f, 0}},
               {false, true, {210, -280}, {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
               {false, true, {35, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}}};
  Place(0, 500, 500);
  for (const auto& [clamp, normalize, travel, raw, output] : cases) {
    stick_->doClamp = clamp;
    stick_->doNormalize = normalize;
    Place(0, 500 + travel.x, 500 + travel.y);
    EXPECT_THAT(stick_->outputRaw, IsNear(raw));
    EXPECT_THAT(stick_->output, IsNear(output));
  }
  EXPECT_EQ(stick_->ToString(), "[VAB:True:0.500]");
  Lift(0);
  EXPECT_EQ(stick_->ToString(), "[VAB:False]");
  EXPECT_EQ(stick_->output, kZero);
}

TEST_F(VAButtonTest, OnlyATouchThatBeginsInsideGrabsAndItKeepsControlOutside) {
  Place(0, 1500, 500);
  // The finger has been down since it was outside, so sliding in does not grab the stick.
  Place(0, 500, 500);
  EXPECT_FALSE(stick_->fingerDown);

  Place(1, 965, 500);
  Place(2, 100, 100);
  // 1035 - 965 = 70 pixels, a full deflection, although the finger has left the area and finger 2
  // is down inside it.
  Place(1, 1035, 500);
  EXPECT_THAT(stick_->output, IsNear(kRight));
  Lift(1);
  EXPECT_FALSE(stick_->fingerDown);
}

TEST_F(VAButtonTest, ReleaseWithinAFifthOfASecondIsATap) {
  for (int frames : {12, 11}) {
    Place(0, 500, 500);
    // Place has already run one frame, so the finger is down for the full count. At 60 frames a
    // second 12 frames are exactly 0.2 seconds, which is too long for a tap.
    RunFrames(frames - 1);
    Lift(0);
    RunFrames(2);
    EXPECT_EQ(stick_->detectedTap, frames == 11) << frames;
  }
}

TEST_F(VAButtonTest, PauseZeroesTheOutputAndAFingerLiftedMeanwhileLetsGo) {
  stick_->InputAxisOverlayY = "Vertical";
  Drive("pad lefty -1");
  Place(0, 500, 500);
  Place(0, 570, 500);
  EXPECT_THAT(stick_->output, IsNear({1, 1, 0}));

  Clock::SetTimeScale(0);
  Lift(0);
  // While paused the output is cleared but the lift is not yet noticed, so fingerDown still holds.
  EXPECT_EQ(stick_->output, kZero);
  EXPECT_TRUE(stick_->fingerDown);

  Clock::SetTimeScale(1);
  RunFrames();
  EXPECT_FALSE(stick_->fingerDown);
  // With the finger gone only the overlay axis is left, and it still points up.
  EXPECT_THAT(stick_->outputRaw, IsNear(kUp));
}

}  // namespace
}  // namespace skyhook
