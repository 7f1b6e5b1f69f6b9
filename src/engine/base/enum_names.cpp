/*
 * Pairs names with values by their position in two lists and searches either one from the front,
 * so where two names share a value, `Name` gives the earlier.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace skyhook {

void EnumNames::SplitNames() {
  for (const std::string& name : Split(list_, ',')) names_.emplace_back(Trim(name));
}

std::string EnumNames::Name(int value) const {
  const auto found = std::ranges::find(values_, value);
  return found == values_.end() ? std::to_string(value) : names_[found - values_.begin()];
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) return std::nullopt;
  return values_[found - names_.begin()];
}

}  // namespace skyhook
