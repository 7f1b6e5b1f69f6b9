#include "engine/graphics/game_window.h"

#include "engine/platform/screen.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

/// The game's window on SDL's offscreen driver.
class GameWindowTest : public GameTest {
 protected:
  GameWindowTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(GameWindowTest, TheGameNeedNotWaitForTheWindowUntilItHasSomethingToShow) {
  GameWindow window(200, 100, false);
  EXPECT_FALSE(window.Present());

  EXPECT_EQ(Device::Graphics().type, "OpenGLES3");
  EXPECT_NE(Device::Graphics().name.value_or(""), "");

  // A camera that sees nothing but its background has nothing to show yet.
  OpenScene("- components: [Camera: {backgroundColor: [0, 0, 1]}]");
  EXPECT_FALSE(window.Present());

  // The picture was laid out for the game's size before the window opened at its own.
  OpenScene(R"(
- {position: [0, 0, -5], components: [Camera: {backgroundColor: [0, 0, 1]}]}
- components: [MeshRenderer: {mesh: Quad}])");
  EXPECT_FALSE(window.Present());
  EXPECT_EQ(Screen::Bounds(), Rect(0, 0, 200, 100));
  RunFrames();
  EXPECT_TRUE(window.Present());
  window.Finish();
}

TEST_F(GameWindowTest, AWindowThatCannotOpenTellsNoGraphicsCardAndFailsTheFirstPicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  GameWindow window(200, 100, false);
  EXPECT_EQ(Device::Graphics().name, std::nullopt);
  OpenScene("- {position: [0, 0, -5], components: [Camera]}\n- components: [MeshRenderer: {mesh: Quad}]");
  EXPECT_THROW(window.Present(), WindowError);
}

}  // namespace
}  // namespace skyhook
