#pragma once

#include "engine/scene/layer.h"

/// The layers that the game's code uses.
namespace skyhook::MyLayers {

inline Layer Shadowable() { return Layer::Named("Shadowable"); }
inline Layer Player() { return Layer::Named("Player"); }
inline Layer Flarepoint() { return Layer::Named("Flarepoint"); }
inline Layer Terrain() { return Layer::Named("Terrain"); }

}  // namespace skyhook::MyLayers
