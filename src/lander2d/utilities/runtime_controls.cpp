/*
 * Runs a control's action from two independent sources, a key polled in each frame and an intent
 * that is listened for. Neither knows of the other, so a key and a button together run it twice.
 */
#include "lander2d/utilities/runtime_controls.h"

#include "engine/input/input.h"
#include "framework/scenes/scene_helper.h"
#include "lander2d/controls/lander2d_master_control_program.h"
#include "lander2d/entry/lander2d.h"

namespace skyhook {

void Lander2DRuntimeControl::OnEnable() {
  Listen(CBM::UserIntent(), [this] {
    if (CBM::UserIntent().Value() == intent_) action_();
  });
}

void Lander2DRuntimeControl::OnFrame() {
  if (Input::KeyDown(key_)) action_();
}

void Lander2DCycleShips::DoCycleShips() {
  CBM::Lander2D::SignalEngineStop().Poke();
  Lander2DMasterControlProgram::Instance().CycleLander();
}

void Lander2DReloader::DoReload() { SceneHelper::GotoScene(Lander2D::s_SceneName); }

}  // namespace skyhook
