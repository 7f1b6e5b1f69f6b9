/*
 * Builds the start menu from the escape handling, the settings layer and a chooser without extra
 * play actions.
 */
#include "lander2d/entry/lander2d_gamemenu.h"

#include "cubby/cbm.h"
#include "framework/scenes/escape.h"
#include "framework/settings/settings.h"
#include "lander2d/entry/lander2d_choose_level.h"
#include "lander2d/entry/lander2d_layers.h"

namespace skyhook {

void lander2d_gamemenu::DoPlay() { SceneHelper::GotoScene(s_Lander2DPlaymode_Basic); }

void lander2d_gamemenu::OnStart() {
  Escape::AttachToMenu(Object());
  Lander2DLayers::Add(Lander2DLayers::kConfigure);
  Lander2DChooseLevel::Load(PlayModes);
  // Copied once at the start, into the cell that scales the engine's volume.
  CBM::Lander2D::VolumeSFX().SetfValue(SETTINGS::SFXVolume());
}

}  // namespace skyhook
