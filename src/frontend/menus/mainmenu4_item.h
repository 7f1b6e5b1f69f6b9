#pragma once

#include <functional>
#include <string>

#include "engine/input/key.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// One cell of the main menu's grid.
class mainmenu4_item : public Component {
 public:
  static void Describe(Fields<mainmenu4_item>& fields);

  void SetCaption(std::string caption) { TextCaption->text = std::move(caption); }
  void SetIcon(Asset<Texture> icon) { ImageIcon->sprite = std::move(icon); }
  void SetAction(std::function<void()> action) { action_ = std::move(action); }
  void SetCursor(bool selected) { GOCursor->SetActive(selected); }

  /// The key acts as a tap, if the button's object has a `CBUserIntentKeyboard`.
  void SetKeyShortcut(Key key);

  /// What a tap does.
  void Invoke();

  Ref<Text> TextCaption;
  Ref<Image> ImageIcon;
  Ref<Button> button;
  Ref<SceneObject> GOCursor;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::function<void()> action_;
};

}  // namespace skyhook
