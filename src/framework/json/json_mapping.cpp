/*
 * Reads booleans, strings and numbers out of JSON values, and refuses numbers outside the target's
 * range.
 */
#include "framework/json/json_mapping.h"

#include <cmath>
#include <limits>

namespace skyhook {

float FloatImporter(double number) {
  // The check also refuses infinities; a NaN compares false and passes.
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    throw JsonParseException("a number is too large for a float");
  }
  return static_cast<float>(number);
}

void ReadJson(const JsonValue& json, bool& flag) { flag = json.As<bool>(); }
void ReadJson(const JsonValue& json, std::string& text) { text = json.As<std::string>(); }

void ReadJson(const JsonValue& json, int& number) {
  const int64_t stored = json.As<int64_t>();
  // Checked before the cast, which would otherwise change the value silently.
  if (!std::in_range<int>(stored)) throw JsonParseException("a number is too large for an int");
  number = static_cast<int>(stored);
}

void ReadJson(const JsonValue& json, double& number) {
  // Whole numbers may be stored as int64_t, so both kinds are accepted; beyond 2^53 the conversion
  // can round.
  number = json.Is<int64_t>() ? static_cast<double>(json.As<int64_t>()) : json.As<double>();
}

void ReadJson(const JsonValue& json, float& number) {
  double wide = 0;
  ReadJson(json, wide);
  number = FloatImporter(wide);
}

}  // namespace skyhook
