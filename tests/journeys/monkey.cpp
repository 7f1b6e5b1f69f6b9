/*
 * Sends the game random input and can then lead it back to the main menu. Play alternates between
 * Act, which draws one kind of input, and Wait, which runs the frames, notes the active scene and
 * revives a game that has quit. The choices come from one generator, so their order depends on its
 * seed. Keys stay down from one action to the next until they are toggled again or LetGo releases
 * them.
 */
#include "journeys/monkey.h"

#include "engine/gui/draw_list.h"
#include "engine/input/input_events.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_names.h"

namespace skyhook {
namespace {

using enum Key;

// What stands here more than once comes up more often.
constexpr Key kKeys[] = {UpArrow,    UpArrow, UpArrow, DownArrow, DownArrow, LeftArrow,   LeftArrow, RightArrow,
                         RightArrow, Return,  Return,  Space,     Space,     LeftControl, LeftShift, Tab,
                         Backspace,  Digit1,  Digit2,  Digit3,    Digit4,    A,           B,         C,
                         D,          H,       N,       O,         P,         Q,           R,         S,
                         W,          X,       Y,       Z};

// FindWayBack restores the first size, so that one has to stay large enough for the menus.
constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {1080, 2340},
                                          {600, 600},  {1, 1},      {3000, 40}};

constexpr int kFingers = 3;
// This holds only while righttrigger is the last control and the values run from 0 without gaps.
constexpr int kPadControls = static_cast<int>(PadControl::righttrigger) + 1;

}  // namespace

void Monkey::Play(int frames) {
  constexpr int kLongestWaitFrames = 12;
  for (const int64_t end = Clock::FrameCount() + frames; Clock::FrameCount() < end;) {
    Act();
    Wait(dice_.Int(0, kLongestWaitFrames));
  }
}

void Monkey::Wait(int frames) {
  game_.RunFrames(frames);
  // The scene is noted once per wait, so one that comes and goes within the same wait is not
  // counted.
  visited_.insert(Scenes::ActiveName());
  if (!Application::QuitRequested()) return;
  Application::Reset(Application::RunningPlatform(), false);
  Scenes::Load(mainmenu::s_Mainmenu2018);
}

void Monkey::Act() {
  // The draw is from 0 to 99 and the limits add up: 40 in 100 toggle a key, 15 move the pad, 20
  // use a finger, 18 press a control, and the last 3 let go and pause.
  const int percent = dice_.Int(0, 100);
  if (percent < 40) return ToggleKey();
  if (percent < 55) return MovePad();
  if (percent < 75) return UseFinger();
  if (percent < 93) return PressAControl();
  if (percent < 95) return Resize();
  if (percent < 96) return Application::SetFocused(dice_.Int(0, 2) == 0);
  if (percent < 97) return void(game_.Drive("tap Escape"));
  LetGo();
  Wait(dice_.Int(0, 200));
}

void Monkey::ToggleKey() {
  const Key key = Pick(kKeys);
  // The insertion fails if the key is already held, and then this turn releases it.
  const bool pressed = heldKeys_.insert(key).second;
  if (!pressed) heldKeys_.erase(key);
  Input::Post(Input::KeyChanged{key, pressed});
}

void Monkey::MovePad() {
  const auto control = static_cast<PadControl>(dice_.Int(0, kPadControls));
  Input::Post(Input::PadChanged{control, IsButton(control) ? dice_.Int(0, 2) : dice_.Float(-1, 1)});
}

// Points reach 5% past every edge: on a width of 1280, x runs from -64 to 1344.
Vec2 Monkey::AnyPoint() { return Vec2{dice_.Float(-0.05f, 1.05f), dice_.Float(-0.05f, 1.05f)} * Screen::Size(); }

void Monkey::UseFinger() {
  const int finger = dice_.Int(0, kFingers);
  if (dice_.Int(0, 3) == 0) return Input::Post(Input::FingerLifted{finger});
  Input::Post(Input::FingerPlaced{finger, AnyPoint()});
}

void Monkey::PressAControl() {
  constexpr int kTries = 20;
  Vec2 point = AnyPoint();
  // If no try finds a control, the last point is clicked all the same.
  for (int i = 0; i < kTries && !DrawList::ControlAt(point); ++i) point = AnyPoint();
  for (int finger = 0; finger < kFingers; ++finger) Input::Post(Input::FingerLifted{finger});
  // The grid menu takes one tap to choose and another to go.
  for (int taps = dice_.Int(1, 3); taps > 0; --taps) game_.Drive(fmt::format("click {} {}", point.x, point.y));
}

void Monkey::Resize() {
  const auto [width, height] = Pick(kSizes);
  Screen::SetSize(width, height);
}

void Monkey::LetGo() {
  // The set is emptied along the way, otherwise the next toggle of such a key would release it
  // instead of pressing it.
  for (Key key : std::exchange(heldKeys_, {})) Input::Post(Input::KeyChanged{key, false});
  for (int finger = 0; finger < kFingers; ++finger) Input::Post(Input::FingerLifted{finger});
  Input::Post(Input::PadRemoved{});
}

bool Monkey::FindWayBack() {
  constexpr int kMostScreens = 20;
  constexpr int kFramesToLook = 20;
  LetGo();
  Screen::SetSize(kSizes[0].first, kSizes[0].second);
  for (int screen = 0; screen < kMostScreens; ++screen) {
    // Should an Escape quit the game, Wait loads the main menu again, and that counts as the way
    // back.
    Wait(kFramesToLook);
    if (Scenes::ActiveName() == mainmenu::s_Mainmenu2018) return true;
    game_.Drive(DrawList::FindText("QUIT\nGAME") ? "press QUIT\\nGAME" : "tap Escape");
  }
  return false;
}

}  // namespace skyhook
