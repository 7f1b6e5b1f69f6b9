#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/state/flight_state.h"
#include "support/game_test.h"

namespace skyhook {

/// A rescue mission in the playing scene.
class MissionTest : public GameTest {
 protected:
  using Difficulty = SkyhookDifficultyType;

  /// Runs the two frames that build the valley and the ship.
  void Play(Difficulty difficulty, int seed = 1) {
    SETTINGS::SetSkyhookDifficulty(difficulty);
    Random::Seed(seed);
    Drive("load skyhook_playing");
    RunFrames(1);
  }

  /// Spares a test the flight: drops the ship onto the ground at `place`, and waits until it has landed.
  void SetDownAt(Vec2 place) {
    STATE::goPlayer->SetPosition({place + Vec2(0, 2.3f), 0});
    STATE::YouAreLanded = false;
    RunUntil([] { return STATE::YouAreLanded; }, "the landing");
  }

  bool Shows(const std::string& text) { return Drive("texts").find(text) != std::string::npos; }

  static std::vector<SceneObject*> Named(const std::string& name) {
    std::vector<SceneObject*> objects = Scenes::AllObjects();
    std::erase_if(objects, [&](const SceneObject* object) { return object->Name() != name; });
    return objects;
  }
};

}  // namespace skyhook
