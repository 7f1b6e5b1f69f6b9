/*
 * Compares today's local month and day with fixed ranges that include both ends. The ranges may
 * overlap: from 25 to 31 October both Halloween and the fall harvest hold.
 */
#include "framework/product/seasonal.h"

#include <chrono>

#include "engine/base/clock.h"

namespace skyhook::SEASONAL {
namespace {

using namespace std::chrono;

// `first` must not come after `last`, so a range cannot run across New Year.
bool TodayIsWithin(month_day first, month_day last) {
  const DateTime now = Clock::LocalNow();
  const month_day today = month(now.month) / now.day;
  return first <= today && today <= last;
}

}  // namespace

bool IsChristmas() { return TodayIsWithin(December / 10, December / 26); }
bool IsHalloween() { return TodayIsWithin(October / 1, October / 31); }
bool IsFallHarvest() { return TodayIsWithin(October / 25, November / 25); }

}  // namespace skyhook::SEASONAL
