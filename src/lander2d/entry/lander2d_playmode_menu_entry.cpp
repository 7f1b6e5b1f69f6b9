/*
 * Fills a chooser row from a play mode and lets it be started by a click or by a key. Both ways
 * end in the button's onClick, so there is one start action.
 */
#include "lander2d/entry/lander2d_playmode_menu_entry.h"

#include "engine/input/input.h"

namespace skyhook {

void Lander2DPlaymodeMenuEntry::Describe(Fields<Lander2DPlaymodeMenuEntry>& fields) {
  fields.Add("Description", &Lander2DPlaymodeMenuEntry::Description);
  fields.Add("Thumbnail", &Lander2DPlaymodeMenuEntry::Thumbnail);
  fields.Add("InvisibleButton", &Lander2DPlaymodeMenuEntry::InvisibleButton);
  fields.Add("KeyCodeShortcut", &Lander2DPlaymodeMenuEntry::KeyCodeShortcut);
}

void Lander2DPlaymodeMenuEntry::ConfigureWith(const Lander2DPlaymode& playmode, std::function<void()> start) {
  // The three widgets must be set on the example row, as they are used without a check.
  Description->text = playmode.Description;
  Thumbnail->sprite = playmode.Thumbnail;
  InvisibleButton->onClick.Connect(std::move(start));
}

void Lander2DPlaymodeMenuEntry::OnFrame() {
  if (KeyCodeShortcut != Key::None && Input::KeyDown(KeyCodeShortcut)) InvisibleButton->onClick.Emit();
}

}  // namespace skyhook
