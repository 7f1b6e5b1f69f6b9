/*
 * Declares a chooser row, which joins a play mode's text and picture to a button that starts it.
 */
#pragma once

#include <functional>

#include "engine/input/key.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lander2d/entry/lander2d_playmode.h"

namespace skyhook {

/// One row of the chooser.
class Lander2DPlaymodeMenuEntry : public Component {
 public:
  static void Describe(Fields<Lander2DPlaymodeMenuEntry>& fields);

  void ConfigureWith(const Lander2DPlaymode& playmode, std::function<void()> start);

  Ref<Text> Description;
  Ref<Image> Thumbnail;
  Ref<Button> InvisibleButton;
  // With None the row has no shortcut; the chooser gives each row a number key.
  Key KeyCodeShortcut = Key::None;

 private:
  void OnFrame() override;
};

}  // namespace skyhook
