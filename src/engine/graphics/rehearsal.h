#pragma once

#include <vector>

#include "engine/graphics/picture.h"

namespace skyhook {

/// A graphics driver compiles code for each kind of material when it first meets it, which can take several frames'
/// time. This shows it the common kinds during the title screen, so that no level or explosion has to wait.
class Rehearsal {
 public:
  Rehearsal();

  /// Adds the next kind, if one is left. It covers no pixel.
  void AddTo(Picture& picture);

 private:
  std::vector<RenderBatch> batches_;
};

}  // namespace skyhook
