#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/scene_object.h"
#include "framework/settings/choices.h"

namespace skyhook {

struct GuiStyle;

/// The state and the small operations that all screens share. The rescue mode adds those of a flight.
namespace STATE {

/// The announcement of a newly unlocked difficulty, for the mission-complete screen; empty while there is none.
inline std::string UnlockMessage;

/// The scene's sun, which a crash dims.
inline Ref<SceneObject> goDirectionalLight;

inline constexpr Color ColorLocked{0.5f, 0.5f, 0.5f, 0.5f};

/// Clears the toasts, and then does as `SceneHelper::GotoScene`.
void GotoScene(std::optional<std::string_view> scene, bool additive = false, bool select = false);

/// Draws a label with a black outline of one pixel.
void GUILabelOutline(const Rect& rect, std::string_view text, const GuiStyle& style);

/// Sets tint and matrix for drawing `item` of a menu: where a controller steers it, the item under the cursor is green
/// and wiggles. Returns whether a controller does.
bool AdjustGUIForCTRLRCursor(const Rect& rect, int item, int cursor);

/// The first of `root` and its active descendants that has this name in any mix of cases, or null.
SceneObject* FindChild(SceneObject& root, std::string_view name);

/// How far an angle in 0..360 lies from 0.
constexpr float AbsAngle(float angle) { return angle > 180 ? 360 - angle : angle; }

/// Composes `UnlockMessage` for the highest of the `available` difficulties, unless there is no such difficulty.
void AnnounceNewUnlock(std::string_view gameType, int available);

}  // namespace STATE
}  // namespace skyhook
