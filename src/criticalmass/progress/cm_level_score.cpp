/*
 * Formats times with two decimals and a trailing "s", and records completions: the flag stays set
 * while the count rises with each one.
 */
#include "criticalmass/progress/cm_level_score.h"

#include "engine/base/format.h"

namespace skyhook {

std::string CMLevelScore::TimeFormatter(float seconds) { return Format("{0:0.00}s", seconds); }

void CMLevelScore::SetCompleted() {
  Completed = true;
  ++Completions;
}

std::string CMLevelScore::ToString() const {
  return Format("[CMLevelScore:Comp={0}:Best={1}]", Completed, TimeFormatter(BestTime));
}

}  // namespace skyhook
