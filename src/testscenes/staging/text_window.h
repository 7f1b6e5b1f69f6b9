#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// Shows a few lines of a long text in the `Text` of its own object. A slider picks which.
class TextWindow : public Component {
 public:
  static void Describe(Fields<TextWindow>& fields);

  Ref<Text> source;
  Ref<Slider> slider;
  int lines = 20;

 private:
  void OnFrame() override;
};

}  // namespace skyhook
