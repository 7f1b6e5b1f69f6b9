/*
 * Looks up keys by name, so that both "7" and "Digit7" give `Key::Digit7`.
 */
#include "engine/input/key.h"

namespace skyhook {

std::optional<Key> ParseKey(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(name[0]);
  return ParseEnum<Key>(name);
}

}  // namespace skyhook
