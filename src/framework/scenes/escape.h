#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// The way back from a screen: an icon in the top left corner, and the back key. In play these pause the game and then
/// offer to quit; in a menu they leave at once. Creating it ends any pause.
class Escape : public Component {
 public:
  /// The way back from a menu, which leaves at once for `whereTo`.
  static Escape& AttachToMenu(SceneObject& object, std::string whereTo = "");

  static void Describe(Fields<Escape>& fields);

  /// Leaves for `WhereTo`, unless `OnEscape` takes over.
  void DoEscape();

  /// Asked first on every leave. True means that it has dealt with the matter, and nothing else happens.
  std::function<bool()> OnEscape;

  /// The scene to leave for; the main menu when empty.
  std::string WhereTo;

  /// Whether to pause first.
  bool NeedConfirmation = true;

  /// Where the icon was last drawn.
  Rect r;

  /// Where the icon goes on this screen, and the caption below it.
  static Rect IconRect();
  static Rect CaptionRect(const Rect& icon) { return {icon.x, icon.YMax(), icon.width, icon.height / 3}; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGui() override;
  void OnDisable() override { frameCounter_ = 0; }

  bool BackPressed() const;
  void GoBack();
  void Quit();
  void DrawIcon(const Rect& caption);
  void DrawQuitButton(const Rect& caption);

  int frameCounter_ = 0;
};

}  // namespace skyhook
