/*
 * Names a play mode's fields for the data loader and starts the mode by adding its scenes in list
 * order; an empty list loads nothing.
 */
#include "lander2d/entry/lander2d_playmode.h"

#include "framework/scenes/scene_helper.h"

namespace skyhook {

void Lander2DPlaymode::Describe(Fields<Lander2DPlaymode>& fields) {
  fields.Add("Description", &Lander2DPlaymode::Description);
  fields.Add("Thumbnail", &Lander2DPlaymode::Thumbnail);
  fields.Add("Scenes", &Lander2DPlaymode::Scenes);
}

void Lander2DPlaymode::StartPlaying() const {
  for (size_t i = 0; i < Scenes.size(); ++i) SceneHelper::GotoScene(Scenes[i], /*additive=*/true, /*select=*/i == 0);
}

}  // namespace skyhook
