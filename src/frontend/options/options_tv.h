#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The options screen of a television: the two sound levels, set with the controller.
class options_tv : public Component {
 private:
  enum Row { kEffects, kMusic };

  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void MoveCursor();

  Row cursor_ = kEffects;
};

}  // namespace skyhook
