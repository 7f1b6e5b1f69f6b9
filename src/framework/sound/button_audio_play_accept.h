#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class Button;

/// Makes the button on its object play the accept sound when it is clicked.
class ButtonAudioPlayAccept : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Button> button_;
};

}  // namespace skyhook
