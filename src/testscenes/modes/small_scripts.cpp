/*
 * Holds three small start-up scripts, two of which change the scene through `STATE::GotoScene`.
 */
#include "testscenes/modes/small_scripts.h"

#include "engine/scene/scenes.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "rescue/perils/qelm1.h"

namespace skyhook {
namespace {

constexpr float kReloadSeconds = 0.25f;
constexpr Vec3 kSignPosition{0, 0, 5};

}  // namespace

void ztestonly_combat_mode_level_editing::OnCreate() {
  for (SceneObject* object : Scenes::ActiveRoot().Children()) Destroy(*object);
  STATE::GotoScene(mainmenu::s_CombatModeGameMenu);
}

Routine ztestonly_ReloadSceneAfterHalfASecond::Reload() {
  co_await Seconds(kReloadSeconds);
  // No scene is named, which loads the active one again; the component's new instance then starts
  // the next wait.
  STATE::GotoScene(std::nullopt);
}

void ztestonly_qelm1::OnStart() { qelm1::Create(kSignPosition); }

}  // namespace skyhook
