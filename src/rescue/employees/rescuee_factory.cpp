/*
 * Builds employees and registers each one as it is made. Boarding does not report back here: it
 * only makes a ref in the register test false, and the counts follow at the next Recount.
 */
#include "rescue/employees/rescuee_factory.h"

#include <algorithm>

#include "engine/base/chance.h"
#include "engine/base/format.h"
#include "engine/scene/templates.h"
#include "framework/product/seasonal.h"

namespace skyhook {
namespace {

constexpr float kFigureScale = 0.4f;
constexpr int kOneInChristmasDress = 6;
constexpr float kHandPlacedRange = 5;

/// Counts on from one mission to the next.
int RescueeIndex = 0;

const char* ChooseTemplate() {
  const bool festive = SEASONAL::IsChristmas() && OneIn(kOneInChristmasDress);
  return festive ? "Prefabs/Crew/Roadworker_xmas_prefab" : "Prefabs/Crew/Roadworker_prefab";
}

}  // namespace

void RescueeFactory::ClearRescueeList() {
  MasterRescueeList.clear();
  Recount();
}

void RescueeFactory::Recount() {
  // Compares each entry with an empty ref, which equals one whose component is gone. Of 7 entries
  // with 3 such, 3 are aboard and 4 still wait.
  StatisticsRescueesAboard = static_cast<int>(std::ranges::count(MasterRescueeList, Ref<RescueeController>()));
  StatisticsRescueesNeedingRescue = static_cast<int>(MasterRescueeList.size()) - StatisticsRescueesAboard;
}

RescueeController& RescueeFactory::Create() {
  SceneObject& figure = Instantiate(ChooseTemplate());
  figure.SetLocalScale(kOne * kFigureScale);
  figure.SetName(Format("Rescuee{0}", ++RescueeIndex));
  auto& rescuee = figure.AddComponent<RescueeController>();
  MasterRescueeList.emplace_back(rescuee);
  ++StatisticsRescueesNeedingRescue;
  return rescuee;
}

void RescueeLocationCreator::OnStart() {
  const Vec3 place = Object().Position();
  RescueeController& rescuee = RescueeFactory::Create();
  rescuee.Object().SetPosition(place);
  // An object at x 12 gives limits of 7 and 17, and the figure's edge margin makes it turn at 8.5
  // and 15.5.
  rescuee.xLeftLimit = place.x - kHandPlacedRange;
  rescuee.xRightLimit = place.x + kHandPlacedRange;
}

}  // namespace skyhook
