/*
 * Places fingers, keys and pad input and reads back which commands the controls give in each
 * layout. NextCommands turns one frame's commands into letters, so a whole layout can be checked
 * point by point. Each test launches with a device flavour and screen size before it flies, since
 * both decide where the controls lie and which inputs count.
 */
#include <fmt/core.h>

#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/flight/flight_fixture.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

class ControlsTest : public FlightTest {
 protected:
  // Sets the swap and centre options after the launch, so the expected positions hold whatever the
  // settings were before.
  void LaunchUnswapped(const std::string& options) {
    Launch(options);
    SETTINGS::SetSwapControlsBottomSlider(false);
    SETTINGS::SetSwapControlsDualButtons(false);
    SETTINGS::SetEnableCenterButton(true);
  }

  /// What a frame asks for: the left and right engine, the bomb and the gun, as letters.
  std::string NextCommands() {
    // The fire flags are cleared first, so that a B or G in the result was asked for in this very
    // frame.
    Controls::CommandFireBomb = Controls::CommandFireBullet = false;
    RunFrames();
    const bool turns = STATE::skyhookControlType == SkyhookControlType::ASTEROIDS;
    std::string letters;
    // For ASTEROIDS the letters come from the plain commands, for the other types from the raw
    // ones, which do not carry the gradual easing.
    if (turns ? Controls::CommandL : Controls::RAW_CommandL) letters += 'L';
    if (turns ? Controls::CommandR : Controls::RAW_CommandR) letters += 'R';
    if (Controls::CommandFireBomb) letters += 'B';
    if (Controls::CommandFireBullet) letters += 'G';
    // Checked on every call: the flag for any input must agree with the letters, and slider power
    // counts as input although it has no letter.
    EXPECT_EQ(Controls::AnyInputThisFrame, !letters.empty() || Controls::NormalizedSliderPower > 0);
    return letters;
  }

  std::string CommandsAt(Vec2 finger) {
    Touch(finger);
    return NextCommands();
  }

  std::string CommandsDuring(const std::string& press, const std::string& release) {
    Drive(press);
    const std::string commands = NextCommands();
    Drive(release);
    // Half a second lets an eased command die away, so it does not leak into the next reading.
    RunSeconds(0.5f);
    return commands;
  }
  std::string CommandsOfKey(const std::string& key) { return CommandsDuring("down " + key, "up " + key); }
};

TEST_F(ControlsTest, TheTwoButtonLayoutAnswersWhereItsButtonsAre) {
  LaunchUnswapped("--flavour touch --size 1280x720");
  Fly(kTwoEngines, kHighUp);
  // The buttons begin at y = 504, which is also the height of the radar area, so 505 hits and 503
  // misses.
  EXPECT_EQ(CommandsAt({215, 505}), "L");
  EXPECT_EQ(CommandsAt({215, 503}), "");
  EXPECT_EQ(CommandsAt({1065, 700}), "R");
  EXPECT_EQ(CommandsAt({217, 700}), "LR");
  EXPECT_EQ(CommandsAt({849, 700}), "LR");
  EXPECT_EQ(CommandsAt({640, 700}), "");
  EXPECT_EQ(Controls::r_Radar, (Rect{0, 0, 1280, 504}));

  SETTINGS::SetSwapControlsDualButtons(true);
  EXPECT_EQ(CommandsAt({100, 700}), "R");
  // With the centre button off, the finger at x = 217 that fired both engines before now fires
  // neither.
  SETTINGS::SetEnableCenterButton(false);
  EXPECT_EQ(CommandsAt({217, 700}), "");
}

TEST_F(ControlsTest, TheControlsAreLaidOutAnewWhenTheScreenTurns) {
  LaunchUnswapped("--flavour touch --size 1280x720");
  Fly(kTwoEngines, kHighUp);
  for (const Vec2 size : {Vec2(720, 1280), Vec2(800, 720)}) {
    Drive(fmt::format("size {} {}", size.x, size.y));
    RunFrames(3);
    EXPECT_EQ(CommandsAt({size.x / 2, size.y - 10}), "LR");
    EXPECT_EQ(CommandsAt({size.x - 10, size.y - 10}), "R");
    EXPECT_EQ(Controls::V2CenterButton.x, size.x / 2);
  }
  // A new layout has to replace the old one. A second set of controls on the ship would answer the
  // same finger twice.
  EXPECT_EQ(Ship().GetComponentsInChildren<Controls>().size(), 1);
}

TEST_F(ControlsTest, InCombatTheWeaponsTakeTheCentre) {
  LaunchUnswapped("--flavour touch --size 720x1280");
  STATE::combatControlType = CombatControlType::BOMBS;
  Fly(kTwoEngines, kHighUp);
  // The two fingers lie on either side of 360, the middle of the 720 wide screen, where the bomb
  // ends and the gun begins.
  EXPECT_EQ(CommandsAt({350, 1200}), "B");
  EXPECT_EQ(CommandsAt({370, 1200}), "G");

  Fly(kTurnAndThrust, kHighUp);
  EXPECT_EQ(CommandsAt({50, 1200}), "L");
  EXPECT_EQ(CommandsAt({200, 1200}), "R");
  EXPECT_EQ(CommandsAt({500, 1200}), "B");
  EXPECT_EQ(CommandsAt({500, 1050}), "G");
  // Power falls as the finger moves down the screen and is held at 1 above its full mark, so 860
  // and 1000 give the same.
  for (const auto& [y, power] : {std::pair{860.0f, 1.0f}, {1000, 1}, {1121.6f, 0.5f}, {1240, 0}}) {
    Touch({700, y});
    RunFrames();
    EXPECT_NEAR(Controls::NormalizedSliderPower, power, 0.01f) << y;
  }
}

TEST_F(ControlsTest, TheSliderSteersBySquareAndGivesPowerByHeight) {
  const struct {
    const char* size;
    Vec2 finger;
    float steering;
    float power;
  } cases[] = {
      {"720x1280", {360, 1279.9f}, 0, 0.2f}, {"720x1280", {480, 1100}, 0.25f, 1}, {"720x1280", {100, 1040}, -1, 1.267f},
      {"1280x720", {192, 576}, -0.25f, 1},   {"1280x720", {1270, 648}, 1, 0.6f},  {"1280x720", {640, 700}, 0, 0},
  };
  for (const auto& [size, finger, steering, power] : cases) {
    LaunchUnswapped(fmt::format("--flavour touch --size {}", size));
    Fly(kOneEngine, kHighUp);
    Touch(finger);
    RunFrames();
    EXPECT_NEAR(Controls::NormalizedSliderXPosition, steering, 0.01f) << finger.x;
    EXPECT_NEAR(Controls::NormalizedSliderPower, power, 0.01f) << finger.x;
  }

  // The swap mirrors the slider, so the finger that steered fully right now steers fully left.
  SETTINGS::SetSwapControlsBottomSlider(true);
  Touch({1270, 648});
  RunFrames(2);
  EXPECT_EQ(Controls::NormalizedSliderXPosition, -1);
}

TEST_F(ControlsTest, AnArrowKeyFiresTheEngineThatTurnsThatWayAndTheCommandEasesIn) {
  Launch("--flavour pc");
  Fly(kTwoEngines, kHighUp);
  // The engine on the far side turns the ship, so the left arrow fires the right engine and the
  // right arrow the left one.
  EXPECT_EQ(CommandsOfKey("LeftArrow"), "R");
  EXPECT_EQ(CommandsOfKey("RightArrow"), "L");
  EXPECT_EQ(CommandsOfKey("DownArrow"), "LR");
  EXPECT_EQ(CommandsOfKey("Space"), "B");
  EXPECT_EQ(CommandsOfKey("LeftControl"), "G");
  // On a desktop a touch where a button would be must do nothing.
  EXPECT_EQ(CommandsAt({10, 710}), "");

  Drive("down UpArrow");
  RunFrames(5);
  // Each frame closes a tenth of the remaining gap to full power, so five frames leave 0.9 to the
  // fifth, and the command stands at about 0.41.
  EXPECT_NEAR(Controls::CommandL, 1 - std::pow(0.9f, 5), 0.001f);
}

TEST_F(ControlsTest, OnTelevisionTheStickFiresTheEngineThatTurnsThatWay) {
  Launch("--flavour tv");
  Fly(kTwoEngines, kHighUp);
  EXPECT_EQ(CommandsDuring("pad leftx 1", "pad leftx 0"), "L");
  EXPECT_EQ(CommandsDuring("pad dpleft 1", "pad dpleft 0"), "R");
  EXPECT_EQ(CommandsDuring("pad dpup 1", "pad dpup 0"), "LR");
  // On television the key that drops a bomb on a desktop must give no command.
  EXPECT_EQ(CommandsOfKey("Space"), "");
}

}  // namespace
}  // namespace skyhook
