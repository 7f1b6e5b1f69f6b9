#pragma once

/// The order of the shared overlays, for `Gui::SetDepth`. A lower depth is drawn on top.
namespace skyhook::MyGUIDepths {

inline constexpr int HUD_DIMMING = 10;
inline constexpr int DEFAULT = 0;
inline constexpr int ESCAPE = -10;
inline constexpr int MISSION_FAILED_OVERLAY = -99;
inline constexpr int SlidingMessage = -100;

}  // namespace skyhook::MyGUIDepths
