#pragma once

#include <span>
#include <string_view>

#include "drive/driver.h"

namespace skyhook {

/// A menu, or the heaviest scene of a mode.
struct Scenario {
  std::string_view name;
  const char* flavour;

  /// From another menu into the scene, up to the moment that play can begin.
  void (*enter)(Driver&);

  /// Some ten seconds in it.
  void (*play)(Driver&);
};

std::span<const Scenario> Scenarios();

}  // namespace skyhook
