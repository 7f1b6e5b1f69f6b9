/*
 * Opens the stand-alone start: it completes the list of play modes, adds the settings layer and
 * the chooser, and restores default gravity.
 */
#include "lander2d/entry/lander2d.h"

#include "engine/base/log.h"
#include "engine/physics2d/physics2d.h"
#include "lander2d/entry/lander2d_choose_level.h"
#include "lander2d/entry/lander2d_layers.h"

namespace skyhook {

void Lander2D::OnStart() {
  const Lander2DPlaymodes found = Resources::LoadAll<Lander2DPlaymode>("Lander2DPlaymodes/");
  if (!found.empty()) Log::Info("Adding {} playmodes at runtime.", found.size());
  // The list must be complete before it goes to the chooser, which numbers its shortcut keys in
  // this order.
  Playmodes.insert(Playmodes.end(), found.begin(), found.end());

  Lander2DLayers::Add(Lander2DLayers::kConfigure);
  Lander2DChooseLevel::Load(Playmodes, {[] { Lander2DLayers::Add(Lander2DLayers::kRuntimeUI); }});
  Physics2D::SetGravity(Physics2D::kDefaultGravity);
}

}  // namespace skyhook
