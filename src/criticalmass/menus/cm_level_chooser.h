#pragma once

#include <optional>

#include "criticalmass/levels/cm_level_choice.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The screen on which the player picks a world and a level, by touch, mouse, keys or controller. It moves the two
/// cursors of `CMGlobals` and leaves it to its owner to act on the choice. `CMChooserLook` draws it.
class CMLevelChooser : public Component {
 public:
  static CMLevelChooser& Attach(SceneObject& object) { return object.AddComponent<CMLevelChooser>(); }

  /// Empty until the player has chosen.
  std::optional<CMLevelChoice> levelChoice;

 private:
  void OnStart() override { TurnToCursor(); }
  void OnFrame() override;
  void OnGui() override;

  static int MaxPages();
  static bool WorldIsPlayable();
  int FirstRowOfPage() const;
  int EndOfPage() const;

  void UpdateScrollKeys();
  void AdjustMainmenuCursorPosition(int step);
  void MoveCursorTo(int row);
  void TurnToCursor();
  void Accept();
  void Choose();

  void ShowWorldTabs() const;
  void ShowRows();
  void AdjustCursorOnce() const;
  void TapRow(int row);
  void ShowPageControls();
  void ShowPlayControl();

  // Both last for the run.
  static inline bool cursorAdjustedOnce_ = false;
  static inline bool unlockAll_ = false;

  /// As last drawn: a row that is not on the page cannot be played.
  bool levelIsPlayable_ = false;
  int pageNo_ = 0;
  float lastTapTime_ = 0;

  // Of a held up or down.
  float heldTimer_ = 0;
  bool repeating_ = false;
};

}  // namespace skyhook
