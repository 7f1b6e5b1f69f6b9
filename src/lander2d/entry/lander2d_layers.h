#pragma once

#include <string_view>

#include "framework/scenes/scene_helper.h"

/// Lander2D's screens are stacks of scenes. These are the layers that no one component stands for.
namespace skyhook::Lander2DLayers {

inline constexpr const char* kConfigure = "Lander2DConfigure_";
inline constexpr const char* kRuntimeUI = "Lander2DRuntimeUI_";
inline constexpr const char* kClearTheDecks = "Lander2DClearTheDecks_";
inline constexpr const char* kAudio = "Lander2DAudio_";
inline constexpr const char* kSharedCandle = "Lander2DSharedCandle_";
inline constexpr const char* kCamera = "Lander2DCamera_";
inline constexpr const char* kPlayerExploder = "Lander2DPlayerExploder_";

/// Loads a scene beside the open ones.
inline void Add(std::string_view scene) { SceneHelper::GotoScene(scene, /*additive=*/true); }

}  // namespace skyhook::Lander2DLayers
