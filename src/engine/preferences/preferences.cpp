/*
 * Keeps the preferences in memory and writes them out when they differ from the last save. Getters
 * and setters work on `values` alone, and changes raise `touched`. `SaveIfChanged` looks at that
 * flag and the retry time, while `Close` saves regardless of both. `Open` must come before any
 * save, and it replaces whatever was set earlier.
 */
#include "engine/preferences/preferences.h"

#include <bit>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/preferences/preference_file.h"

namespace skyhook::Preferences {
namespace {

constexpr double kRetrySeconds = 5;

std::optional<PreferenceFile> file;
PreferenceValues values;
PreferenceValues savedValues;
bool touched = false;

/// Set while saving fails.
std::optional<double> retryTime;

template <class Value>
const Value* Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

template <class Stored, class Value>
void Set(std::string_view key, Value value) {
  // An equal value of another type still counts as a change. Floats compare as bits, so setting
  // the same NaN again changes nothing.
  if (const Stored* old = Find<Stored>(key); old && *old == value) return;
  values.insert_or_assign(std::string(key), Stored(value));
  touched = true;
}

void Save() {
  try {
    // `touched` only hints at a change: a value set from 1 to 2 and back to 1 raises it, yet
    // nothing is written.
    if (values != savedValues) file->Save(values);
    savedValues = values;
    touched = false;
    retryTime.reset();
  } catch (const std::system_error& failure) {
    // Only the first failure in a row is logged. `touched` stays set, so a failure at second 12 is
    // tried again from second 17.
    if (!retryTime) Log::Error("progress cannot be saved for now, and the game will keep trying: {}", failure.what());
    retryTime = Clock::PreciseUnscaledTime() + kRetrySeconds;
  }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const FloatBits* bits = Find<FloatBits>(key);
  return bits ? std::bit_cast<float>(*bits) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { Set<FloatBits>(key, std::bit_cast<FloatBits>(value)); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

Type TypeOf(std::string_view key) {
  if (Find<int>(key)) return Type::Int;
  if (Find<FloatBits>(key)) return Type::Float;
  return Find<std::string>(key) ? Type::String : Type::Absent;
}

// `|=` keeps a change noted earlier when this key is absent.
void DeleteKey(std::string_view key) { touched |= values.erase(std::string(key)) > 0; }

void DeleteAll() {
  values.clear();
  touched = true;
}

void Open(const std::filesystem::path& profile) {
  file.emplace(profile);
  values = savedValues = file->Load();
  touched = false;
  retryTime.reset();
}

void SaveIfChanged() {
  if (touched && Clock::PreciseUnscaledTime() >= retryTime.value_or(0)) Save();
}

void Close() {
  // This ignores the retry time, as it is the last chance to save. Resetting the file afterwards
  // gives up the profile's lock.
  Save();
  file.reset();
}

}  // namespace skyhook::Preferences
