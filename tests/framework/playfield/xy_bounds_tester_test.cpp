/*
 * Moves a ship around a level of two boxes and checks when it counts as outside, what the warning
 * then shows and whether the loss callback runs. The fixture opens the level, finds the ship and
 * attaches a callback that appends to a list, so a test can tell no call from one or two.
 * Simulated time drives the countdown, which is read back from the shared canvas cells.
 */
#include "framework/playfield/xy_bounds_tester.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/graphics/picture.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

constexpr Vec3 kOutside{0, 50, 0};
// Children are placed relative to Bounds at x 10, so Hall spans x -10 to 10 and y -5 to 5 in the
// world, and Shaft x 6 to 10 and y 0 to 20.
constexpr const char* kLevel = R"(
- {name: Camera, position: [0, 0, -50], components: [Camera]}
- name: Ship
- name: Bounds
  position: [10, 0, 0]
  components: [XYBoundsTester]
  children:
    - {name: Hall, position: [-10, 0, 0], scale: [20, 10, 1]}
    - {name: Shaft, position: [-2, 10, 7], scale: [4, 20, 1]}
)";

class BoundsTest : public GameTest {
 protected:
  BoundsTest() {
    OpenScene(kLevel);
    ship = FindObject("Ship");
    Watch();
  }

  void Watch() {
    XYBoundsTester::Attach(*ship, [this](SceneObject& watched) { lost.push_back(watched.Name()); });
  }

  /// The number in the warning, or "hidden".
  std::string Countdown() const {
    if (!CBM::SharedUI::EnableCanvas().bValue()) return "hidden";
    // std::size of a literal counts the terminating null, and that extra position skips the space
    // before the number.
    return CBM::SharedUI::TextWarning1().Value().substr(std::size("WARNING! RETURN\nTO PLAYFIELD!"));
  }

  Ref<SceneObject> ship;
  std::vector<std::string> lost;
};

TEST_F(BoundsTest, ThePlayfieldIsTheUnionOfTheHiddenBoxesWithoutTheirEdges) {
  EXPECT_EQ(FindObject("Hall"), nullptr);
  const std::pair<Vec3, bool> places[] = {{{-9.9f, 4.9f, 99}, true}, {{-10, 0, 0}, false}, {{0, 5, 0}, false},
                                          {{8, 19, 0}, true},        {{5, 19, 0}, false},  {{8, 20, 0}, false}};
  for (const auto& [place, inside] : places) {
    ship->SetPosition(place);
    EXPECT_EQ(XYBoundsTester::Instance->CheckWithinBounds(), inside) << testing::PrintToString(place);
  }
}

TEST_F(BoundsTest, CountsDownFiveSecondsAndThenCallsBackOnce) {
  ship->SetPosition(kOutside);
  RunFrames();
  EXPECT_EQ(CBM::SharedUI::TextWarning1().Value(), "WARNING! RETURN\nTO PLAYFIELD! 5");
  // The time left is rounded down: after 0.98 s about 4.02 s remain, shown as 4, and after 4.9 s
  // the 0 is still up.
  for (const char* number : {"4", "3", "2", "1", "0"}) {
    RunSeconds(0.98f);
    EXPECT_EQ(Countdown(), number);
  }
  EXPECT_THAT(lost, testing::IsEmpty());

  RunSeconds(0.1f);
  EXPECT_EQ(Countdown(), "hidden");
  // Attaching again after the loss must not bring a second call, even though the ship is still
  // outside.
  Watch();
  RunSeconds(6);
  EXPECT_THAT(lost, testing::ElementsAre("Ship"));
}

TEST_F(BoundsTest, OnlyComingBackResetsTheCountdown) {
  ship->SetPosition(kOutside);
  RunSeconds(2.5f);
  // Neither another attach nor stopped time may move the countdown, which stays at 2.5 s, shown as
  // 2.
  Watch();
  Clock::SetTimeScale(0);
  RunFrames(400);
  EXPECT_EQ(Countdown(), "2");

  Clock::SetTimeScale(1);
  ship->SetPosition(kZero);
  RunFrames();
  EXPECT_EQ(Countdown(), "hidden");
  ship->SetPosition(kOutside);
  RunSeconds(0.5f);
  EXPECT_EQ(Countdown(), "4");
}

TEST_F(BoundsTest, NothingIsLostWithoutAShipOrWithoutATester) {
  ship->SetPosition(kOutside);
  RunFrames();
  Destroy(ship);
  RunSeconds(6);

  OpenScene("[{name: Ship}]", "boundless");
  ship = FindObject("Ship");
  Watch();
  RunSeconds(6);
  EXPECT_THAT(lost, testing::IsEmpty());
}

TEST_F(BoundsTest, TheEditorShowsTheBoxes) {
  const auto editorCorners = [] { return Picture::Compose().passes.at(1).batches.at(0).quads.size(); };
  EXPECT_EQ(editorCorners(), 0u);
  Launch("--editor");
  OpenScene(kLevel);
  // Two boxes with four quads each.
  EXPECT_EQ(editorCorners(), 8u);
}

}  // namespace
}  // namespace skyhook
