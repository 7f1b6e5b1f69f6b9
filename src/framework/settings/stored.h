#pragma once

#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/preferences/preferences.h"

namespace skyhook {

/// One key of the preferences, with its type and its default. Booleans and enumerations are kept as ints.
template <class T>
struct Stored {
  std::string_view key;
  T fallback{};

  T Get() const {
    if constexpr (std::is_same_v<T, float>) {
      const float value = Preferences::GetFloat(key, fallback);
      return std::isfinite(value) ? value : fallback;
    } else {
      return static_cast<T>(Preferences::GetInt(key, static_cast<int>(fallback)));
    }
  }

  void Set(T value) const {
    if constexpr (std::is_same_v<T, float>) {
      Preferences::SetFloat(key, value);
    } else {
      Preferences::SetInt(key, static_cast<int>(value));
    }
  }
};

template <class T>
Stored(const char*, T) -> Stored<T>;

}  // namespace skyhook
