/*
 * Numbers landers in two ways: a running number when one is placed, and a place from left to right
 * whenever the sort is called, which overwrites the first.
 */
#include "lander2d/utilities/lander2d_identifier.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "lander2d/controls/lander2d_master_control_program.h"

namespace skyhook {

void Lander2DIdentifier::Describe(Fields<Lander2DIdentifier>& fields) {
  fields.Add("Index", &Lander2DIdentifier::Index);
  fields.Add("Description", &Lander2DIdentifier::Description);
}

std::vector<Ref<Lander2DIdentifier>> Lander2DIdentifier::GetAndSortLaterally() {
  std::vector<Lander2DIdentifier*> landers = FindComponents<Lander2DIdentifier>();
  // Stable, so landers at the same x keep the order in which they were found: x of 3, -1 and 3
  // gives indices 1, 0 and 2.
  std::ranges::stable_sort(landers, {}, [](const Lander2DIdentifier* lander) { return lander->Object().Position().x; });
  for (int index = 0; index < std::ssize(landers); ++index) landers[index]->Index = index;
  return {landers.begin(), landers.end()};
}

void Lander2DIdentifier::OnPlaced() {
  static int placedSoFar = 0;
  Index = placedSoFar++;
}

void Lander2DIdentifier::OnCreate() { Lander2DMasterControlProgram::Instance(); }

}  // namespace skyhook
