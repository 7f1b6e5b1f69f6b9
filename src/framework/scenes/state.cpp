/*
 * Provides helpers for changing scenes, drawing menus, finding objects and announcing unlocks. The
 * GUI helpers change the global tint, which the labels drawn after them take on.
 */
#include "framework/scenes/state.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/gui/gui.h"
#include "framework/gui/ui_effects.h"
#include "framework/overlays/sliding_message.h"
#include "framework/product/configure.h"
#include "framework/scenes/scene_helper.h"

namespace skyhook::STATE {

void GotoScene(std::optional<std::string_view> scene, bool additive, bool select) {
  SlidingMessage::Reset();
  SceneHelper::GotoScene(scene, additive, select);
}

void GUILabelOutline(const Rect& rect, std::string_view text, const GuiStyle& style) {
  const Color tint = Gui::Tint();
  Gui::SetTint(kBlack);
  // Without this the four offset copies would each cast the style's shadow.
  const GuiStyle outline = style.WithoutShadow();
  for (const Vec2 offset : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    Gui::Label(rect.Moved(offset.x, offset.y), text, outline);
  }
  // The caller's tint has to be back before the last label, which draws the text itself over the
  // black copies.
  Gui::SetTint(tint);
  Gui::Label(rect, text, style);
}

bool AdjustGUIForCTRLRCursor(const Rect& rect, int item, int cursor) {
  // Call this for each item: the reset keeps one item's wiggle from carrying over to the next.
  Gui::ResetMatrix();
  Gui::SetTint(kWhite);
  if (!configure::CTRLR()) return false;
  if (item == cursor) {
    Gui::SetTint(kGreen);
    UIEffects::Wiggle(rect);
  }
  return true;
}

SceneObject* FindChild(SceneObject& root, std::string_view name) {
  const std::string wanted = ToLower(name);
  for (SceneObject* object : root.Subtree()) {
    if (ToLower(object->Name()) == wanted) return object;
  }
  return nullptr;
}

void AnnounceNewUnlock(std::string_view gameType, int available) {
  // With 3 available the newest is number 2, EXPERT. Values such as 0 or 5 leave the earlier
  // message in place.
  if (available < 1 || available > kDifficultyCount) return;
  const auto newest = static_cast<SkyhookDifficultyType>(available - 1);
  UnlockMessage = Format("Unlocked New Game Mode:\n{0} {1}!", newest, gameType);
}

}  // namespace skyhook::STATE
