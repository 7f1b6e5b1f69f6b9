#pragma once

#include "criticalmass/progress/cm_level_score.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The script of the HUD: it keeps the cell that shows the mission time up to date.
class criticalmass_ui : public Component {
 private:
  void OnFrame() override {
    CBM::CM::MissionTimerOutput().SetValueIfDifferent(CMLevelScore::TimeFormatter(CMGlobals::MissionTimer));
  }
};

}  // namespace skyhook
