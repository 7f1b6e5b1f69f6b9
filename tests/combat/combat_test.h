#pragma once

#include "combat/state/combat.h"
#include "cubby/cbm.h"
#include "engine/gui/draw_list.h"
#include "engine/scene/scenes.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"

namespace skyhook {

class CombatTest : public GameTest {
 protected:
  /// Opens the chooser as the main menu does, with the levels up to `unlocked` open.
  void OpenChooser(int unlocked) {
    CBM::Combat::UnlockedLevel().SetiValue(unlocked);
    Drive("load combat_newgame");
    RunFrames(3);
  }

  /// Starts a level from the chooser, and waits for the ship.
  void Play(int level) {
    COMBAT::SetCombatLevelCursor(level);
    OpenChooser(std::max(level, 1));
    Drive("tap Return");
    AwaitShip();
  }

  /// Plays a level that is made of these objects, with the ship at the origin.
  void PlayOn(const std::string& objects, const std::string& options = "") {
    AddData("Scenes/proving_ground.scene.yaml", "- {name: PlayerSpawn}\n" + objects);
    AddData("CombatLevels/Test.asset.yaml",
            "{type: CombatSceneInformationBlob, DisplayName: Test, Scenes: [proving_ground, "
            "combatscene_skyhook_lighting]}");
    Launch(options);
    Play(0);
  }

  void AwaitShip() {
    RunUntil([] { return static_cast<bool>(STATE::goPlayer); }, "the ship");
    RunFrames(2);
  }

  static bool Shows(std::string_view text) { return DrawList::FindText(text).has_value(); }
  static int Score() { return CBM::Combat::SimpleScoreOutput().iValue(); }
  static float Fuel() { return CBM::Combat::PlayerFuelAmount().fValue(); }
};

}  // namespace skyhook
