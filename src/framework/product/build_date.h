#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Shows the build's stamp in the bottom left corner.
class BuildDate : public Component {
 public:
  /// The online services get it too.
  static constexpr const char* s_BuildDate = "20210530-1129";

 private:
  void OnGui() override;
};

}  // namespace skyhook
