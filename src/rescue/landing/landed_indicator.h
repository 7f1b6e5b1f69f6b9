#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Says so while the ship is landed and in one piece.
class LandedIndicator : public Component {
 public:
  /// The on-screen controls keep it just above themselves.
  static inline Rect r_Landed;

 private:
  void OnGui() override;
};

}  // namespace skyhook
