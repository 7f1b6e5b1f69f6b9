#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Finds the two walls of the gap that its object stands in, left and right or else above and below, each within one
/// cell of the bitmap level. On each it puts a post, and an anchor for a `LightningPostGenerator`.
class LightningPerilCreator : public Component {
 public:
  /// Adds the anchors "1" and "2" to the object, and after them the posts.
  void MakeLightning(Vec3 first, Vec3 second);

 private:
  void OnStart() override { Run(SpanGap()); }

  Routine SpanGap();
  bool TrySpan(Vec3 direction);
};

}  // namespace skyhook
