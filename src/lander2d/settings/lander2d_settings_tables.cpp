/*
 * Loads the control margin and tilt dynamics records from their folders and picks the current one
 * by index. Both types share the same path: the first request loads and sorts a table that is then
 * kept, and the controlling cubby's value is read on each request and clamped to the table. That
 * value is a position and not a name, so adding or removing a record can change which one a stored
 * value means.
 */
#include "lander2d/settings/lander2d_settings_tables.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace skyhook {
namespace {

// `key` is the member to sort by, and `report` must have a single placeholder, for the count.
template <class Setting>
std::vector<Asset<Setting>> LoadTable(const char* folder, float Setting::*key, fmt::format_string<size_t> report) {
  std::vector<Asset<Setting>> table = Resources::LoadAll<Setting>(folder);
  // An empty table would leave NearestEntry without an entry to give. After a throw the caller's
  // static stays unset, so the next request tries to load again.
  if (table.empty()) throw std::runtime_error(fmt::format("there are no settings in \"{}\"", folder));
  // Largest first; records with equal keys stay in the order in which they were loaded.
  std::ranges::stable_sort(table, std::greater(), key);
  Log::Info(report, table.size());
  return table;
}

template <class Setting>
const Asset<Setting>& NearestEntry(const std::vector<Asset<Setting>>& table, int index) {
  // With five entries, an index of 9 gives entry 4 and -3 gives entry 0. The reference points into
  // the table, so the table must outlive it, as the static ones do.
  return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

void Lander2DControlMargin::Describe(Fields<Lander2DControlMargin>& fields) {
  fields.Add("Description", &Lander2DControlMargin::Description);
  fields.Add("ControlMargin", &Lander2DControlMargin::ControlMargin);
  fields.Add("ControlMarginNoFuel", &Lander2DControlMargin::ControlMarginNoFuel);
}

const std::vector<Asset<Lander2DControlMargin>>& Lander2DControlMargin::AvailableControlMargins() {
  static const auto table = LoadTable(s_ControlMarginDirectory, &Lander2DControlMargin::ControlMargin,
                                      "Lander2DControlMargin: found {} defined control margin settings.");
  return table;
}

const Asset<Lander2DControlMargin>& Lander2DControlMargin::GetAvailableControlMargins(int index) {
  return NearestEntry(AvailableControlMargins(), index);
}

const Asset<Lander2DControlMargin>& Lander2DControlMargin::CurrentControlMargin() {
  return GetAvailableControlMargins(ControllingCubby().iValue());
}

void Lander2DTiltDynamics::Describe(Fields<Lander2DTiltDynamics>& fields) {
  fields.Add("Description", &Lander2DTiltDynamics::Description);
  fields.Add("MaximumClosedTiltAngle", &Lander2DTiltDynamics::MaximumClosedTiltAngle);
  fields.Add("MaximumClosedDeltaAngle", &Lander2DTiltDynamics::MaximumClosedDeltaAngle);
  fields.Add("PDControllerPTerm", &Lander2DTiltDynamics::PDControllerPTerm);
  fields.Add("PDControllerDTerm", &Lander2DTiltDynamics::PDControllerDTerm);
  fields.Add("DirectDriveSpeed", &Lander2DTiltDynamics::DirectDriveSpeed);
}

const std::vector<Asset<Lander2DTiltDynamics>>& Lander2DTiltDynamics::AvailableTiltDynamics() {
  // Sorted by the tilt angle alone, so the other terms have no say in a record's index.
  static const auto table = LoadTable(s_TiltDynamicsDirectory, &Lander2DTiltDynamics::MaximumClosedTiltAngle,
                                      "Lander2DTiltDynamics: found {} defined tilt dynamics settings.");
  return table;
}

const Asset<Lander2DTiltDynamics>& Lander2DTiltDynamics::GetAvailableTiltDynamics(int index) {
  return NearestEntry(AvailableTiltDynamics(), index);
}

const Asset<Lander2DTiltDynamics>& Lander2DTiltDynamics::CurrentTiltDynamics() {
  return GetAvailableTiltDynamics(ControllingCubby().iValue());
}

}  // namespace skyhook
