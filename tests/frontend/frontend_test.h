#pragma once

#include "engine/base/strings.h"
#include "engine/gui/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_names.h"
#include "support/game_test.h"

namespace skyhook {

/// The front end by itself: the scenes of the modes that it leads to are empty.
class FrontendTest : public GameTest {
 protected:
  FrontendTest() {
    setenv("no_proxy", "127.0.0.1", 1);
    for (const char* scene :
         {mainmenu::s_FirstSceneToLoad, mainmenu::s_CriticalMassGameMenu, mainmenu::s_SkyhookMainmenu,
          mainmenu::s_SkyhookGameMenu, mainmenu::s_CombatModeGameMenu, mainmenu::s_Lander2DGameMenu}) {
      AddData(FileOf(scene), "- name: Empty");
    }
  }

  /// Loads a scene and waits until it listens.
  void Open(std::string_view scene) {
    Drive(fmt::format("load {}", scene));
    RunSeconds(0.3f);
  }

  // Each of these leaves time for a scene change.
  void Tap(std::string_view key) { Act(fmt::format("tap {}", key)); }
  void Press(std::string_view text) { Act(fmt::format("press {}", text)); }
  void Click(Vec2 point) { Act(fmt::format("click {} {}", point.x, point.y)); }
  void Pad(std::string_view button) {
    Act(fmt::format("pad {} 1", button));
    Act(fmt::format("pad {} 0", button));
  }

  static bool Shows(std::string_view text) { return DrawList::FindText(text).has_value(); }

 private:
  void Act(const std::string& command) {
    ASSERT_EQ(Drive(command), "true") << command;
    RunFrames();
  }

  static std::string FileOf(std::string_view scene) {
    const std::string ending = fmt::format("/{}.scene.yaml", scene);
    for (const std::string& file : Resources::Files("Scenes")) {
      if (file.ends_with(ending)) return file;
    }
    return "Scenes" + ending;
  }
};

}  // namespace skyhook
