/*
 * Checks a star background that follows the camera in steps of one tile. The position is tested
 * with plain numbers, while the look is tested on screenshots: a step must not be visible, stars
 * must show, and the background colour must come through. The last test guards the game's random
 * sequence.
 */
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "framework/playfield/starfield_controller.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class StarfieldTest : public GameTest {
 protected:
  StarfieldTest() {
    Drive("size 480 270");
    OpenScene("[{name: Camera, components: [Camera]}]");
  }

  SceneObject& Eye() { return Camera::Main()->Object(); }
};

/// The share of the pixels for which `test` holds.
float ShareOf(const Texture& picture, const std::function<bool(const Pixel&)>& test) {
  // Both counts are converted before the division, as whole numbers would give 0 for every share
  // below 1.
  return static_cast<float>(std::ranges::count_if(picture.Pixels(), test)) /
         static_cast<float>(picture.Pixels().size());
}

TEST_F(StarfieldTest, FollowsByOneTileAFrameOnceItsTargetIsBeyondHalfATile) {
  const Ref<SceneObject> sky = StarfieldController::Create(Eye(), 20).goSF;
  // A tile is 400 wide, so exactly 200 does not move the sky but 200.01 does. With the target at x
  // = -700 the sky goes from 400 to 0, -400 and -800, one tile a frame, and then rests because
  // only 100 remain. Its depth stays at 20.
  const std::pair<Vec3, Vec3> frames[] = {
      {{200, -200, -80}, {0, 0, 20}},    {{200.01f, -200, -80}, {400, 0, 20}}, {{-700, 700, 0}, {0, 400, 20}},
      {{-700, 700, 0}, {-400, 800, 20}}, {{-700, 700, 0}, {-800, 800, 20}},    {{-700, 700, 0}, {-800, 800, 20}},
  };
  for (const auto& [target, expected] : frames) {
    Eye().SetPosition(target);
    RunFrames();
    EXPECT_THAT(sky->Position(), IsNear(expected));
  }
}

TEST_F(StarfieldTest, AStepOfOneTileCannotBeSeenEvenFromFarBack) {
  const Ref<SceneObject> sky = StarfieldController::Create(Eye(), 20).goSF;
  Eye().SetPosition({200, 200, -400});
  RunFrames();
  const Texture before = Display::Screenshot();
  // Moved by hand with no frame run before the second picture, or the controller could step it
  // back.
  sky->Move({400, 400, 0});
  const Texture after = Display::Screenshot();

  int largestChange = 0;
  for (size_t i = 0; i < before.Pixels().size(); ++i) {
    largestChange = std::max(largestChange, std::abs(before.Pixels()[i].b - after.Pixels()[i].b));
  }
  // The bound is above zero, so small differences in drawing are allowed.
  EXPECT_LE(largestChange, 6);
}

TEST_F(StarfieldTest, ShowsStarsOnADarkSkyThatLetsTheBackgroundThrough) {
  StarfieldController::Create(Eye(), 20);
  Drive("size 1280 720");
  RunFrames();
  const Texture night = Display::Screenshot();
  EXPECT_GT(ShareOf(night, [](const Pixel& pixel) { return pixel.g > 100; }), 0.0002f);
  EXPECT_GT(ShareOf(night, [](const Pixel& pixel) { return pixel.g < 70; }), 0.98f);

  Camera::Main()->backgroundColor = kRed;
  // Every pixel must be fully red, so the sky may add light to the background but never cover it.
  EXPECT_EQ(ShareOf(Display::Screenshot(), [](const Pixel& pixel) { return pixel.r == 255; }), 1);
}

TEST_F(StarfieldTest, TakesNoDrawsFromTheGamesGenerator) {
  Random::Seed(7);
  StarfieldController::Create(Eye(), 20);
  RunFrames();
  // A fresh generator with the same seed gives the first value of the sequence. If the stars had
  // drawn even one number from the shared generator, its next value would be a later one.
  EXPECT_EQ(Random::Value(), RandomGenerator(7).Float(0, 1));
}

}  // namespace
}  // namespace skyhook
