#pragma once

#include "cubby/cbm.h"
#include "engine/gui/draw_list.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scenes.h"
#include "lander2d/settings/lander2d_control_types.h"
#include "lander2d/utilities/lander2d_identifier.h"
#include "support/game_test.h"

namespace skyhook {

/// Lander2D on a touch screen of 1280 by 720.
class Lander2DTest : public GameTest {
 protected:
  using Cells = CBM::Lander2D;

  Lander2DTest() { LaunchTouch(); }

  void LaunchTouch(int seed = 1) { Launch(fmt::format("--flavour touch --size 1280x720 --seed {}", seed)); }

  static bool Shows(std::string_view text) { return DrawList::FindText(text).has_value(); }
  void Await(std::string_view text) { Drive(fmt::format("until text {}", text)); }

  /// Waits for a text, taps it, and leaves time for a scene change.
  void Press(std::string_view text) {
    Await(text);
    Drive(fmt::format("press {}", text));
    RunFrames(2);
  }

  void OpenMenu(std::string_view scene = "lander2d_gamemenu") {
    Drive(fmt::format("load {}", scene));
    RunFrames(3);
  }

  /// From the announcement to the lander standing ready.
  void StartWave() {
    Press("GO!");
    RunUntil([] { return !Landers().empty(); }, "the lander");
    RunFrames(3);
  }

  void StartBasicMode() {
    OpenMenu();
    Press("CAPTURE THE BASES");
    StartWave();
  }

  static void Choose(Lander2DControlType type) { Cells::ControlType().SetiValue(static_cast<int>(type)); }
  static void Choose(Lander2DFeedbackType type) { Cells::FeedbackType().SetiValue(static_cast<int>(type)); }

  static std::vector<Lander2DIdentifier*> Landers() { return FindComponents<Lander2DIdentifier>(); }

  /// The body of the first lander in the scenes.
  static Rigidbody2D& Body() { return Landers().at(0)->RequireComponent<Rigidbody2D>(); }

  /// How often a cell is written or poked from now on.
  static std::shared_ptr<int> Count(Cubby& cell) {
    auto count = std::make_shared<int>(0);
    cell.OnChanged.Connect([count](Cubby&) { ++*count; });
    return count;
  }
};

}  // namespace skyhook
