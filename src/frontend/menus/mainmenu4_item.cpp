/*
 * Joins a cell's button to the action that its owner sets. A click goes through Invoke, which
 * looks at `action_` only then, so the action can be set after the item is enabled.
 */
#include "frontend/menus/mainmenu4_item.h"

#include "cubby/bindings/user_intent.h"

namespace skyhook {

void mainmenu4_item::Describe(Fields<mainmenu4_item>& fields) {
  fields.Add("TextCaption", &mainmenu4_item::TextCaption);
  fields.Add("ImageIcon", &mainmenu4_item::ImageIcon);
  fields.Add("button", &mainmenu4_item::button);
  fields.Add("GOCursor", &mainmenu4_item::GOCursor);
}

void mainmenu4_item::SetKeyShortcut(Key key) {
  // The list is replaced, so a key that came with the exemplar is dropped.
  if (auto* keyboard = button->GetComponent<CBUserIntentKeyboard>()) keyboard->KeysToTrack = {key};
}

void mainmenu4_item::Invoke() {
  if (action_) action_();
}

void mainmenu4_item::OnEnable() {
  button->onClick.Connect(*this, [this] { Invoke(); });
}

void mainmenu4_item::OnDisable() {
  if (button) button->onClick.Disconnect(*this);
}

}  // namespace skyhook
