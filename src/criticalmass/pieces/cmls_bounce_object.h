#pragma once

#include "engine/base/keyed.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Makes a piece of scenery bob about its parent's origin, for ever.
class CMLS_BounceObject : public Component {
 public:
  static void Describe(Fields<CMLS_BounceObject>& fields);

  /// Cycles a second.
  float rate = 2;

  /// The offset where the curve reads 1.
  Vec3 direction = kZero;

  /// One cycle, over the times 0 to 1.
  Curve curve;

 private:
  void OnFrame() override;

  float age_ = 0;
};

}  // namespace skyhook
