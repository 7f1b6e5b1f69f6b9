#pragma once

#include "criticalmass/tour/cm_level_explainer_000.h"

namespace skyhook {

/// Runs a lesson in place of the tour: the rocket waits for the first command, and a delivery passes the lesson.
class CMLevelExplainerLesson : public CMLevelExplainer000 {
 private:
  void OnStart() override { Run(Teach()); }

  Routine Teach();
};

}  // namespace skyhook
