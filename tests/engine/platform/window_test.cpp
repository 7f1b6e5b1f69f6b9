/*
 * Feeds a real Window with virtual SDL devices and reads the outcome through Input. Events are
 * queued first, and a call to Frame then pumps them into Input before the game's frame runs.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

/// A window on SDL's offscreen driver, for the devices that no X server can play.
class WindowTest : public GameTest {
 protected:
  WindowTest() {
    // SDL reads these settings when it starts, so they must come before the surface opens. The
    // second one lets controller events through although the offscreen window has no focus.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    WindowSurface surface(400, 200, false);
    surface.Open();
    window_.emplace(std::move(surface));
  }

  void Frame() {
    window_->PumpEvents();
    RunFrames();
  }

  void PushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = 3;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  }

  std::optional<Window> window_;
};

TEST_F(WindowTest, ControllerWorksOncePluggedInAndRestsOncePulledOut) {
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  // The window opens the controller during this frame. SDL finds a joystick by instance id only
  // once it is open, so the lookup below would otherwise give null.
  Frame();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  // SDL's vertical stick axis points down, so its minimum reads as +1 on "Vertical".
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  Frame();
  EXPECT_EQ(Input::AxisRaw("Fire1"), 1);
  EXPECT_EQ(Input::AxisRaw("Vertical"), 1);

  SDL_JoystickDetachVirtual(index);
  Frame();
  // No release was sent, so unplugging itself must reset the button and the stick.
  for (const char* axis : {"Fire1", "Vertical", "Joy7", "Joy8"}) EXPECT_EQ(Input::AxisRaw(axis), 0) << axis;
}

TEST_F(WindowTest, TouchesCountInPixelsFromTheBottomLeft) {
  PushFinger(SDL_FINGERDOWN, 0.25f, 0.25f);
  Frame();
  // SDL gives fractions from the top left: x = 0.25 * 400 = 100 and y = (1 - 0.25) * 200 = 150.
  EXPECT_THAT(Input::Touches(), testing::ElementsAre(testing::FieldsAre(3, TouchPhase::Began, Vec2(100, 150))));
  PushFinger(SDL_FINGERUP, 0.5f, 1);
  Frame();
  EXPECT_THAT(Input::Touches(), testing::ElementsAre(testing::FieldsAre(3, TouchPhase::Ended, Vec2(200, 0))));
}

}  // namespace
}  // namespace skyhook
