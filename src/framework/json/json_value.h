#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace skyhook {

/// Malformed JSON, or a value that does not fit its place. `JSON` reports these and never lets one out.
class JsonParseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a JSON text holds.
struct JsonValue {
  using List = std::vector<JsonValue>;

  /// The members keep their order.
  using Dictionary = std::vector<std::pair<std::string, JsonValue>>;

  // Both throw a `JsonParseException`.
  static JsonValue Parse(std::string_view text);
  std::string ToText(bool indented) const;

  /// Throws a `JsonParseException` when the value is of another kind.
  template <class Kind>
  const Kind& As() const {
    const Kind* held = std::get_if<Kind>(&content);
    if (!held) throw JsonParseException("a value is not of the kind that its place needs");
    return *held;
  }

  template <class Kind>
  bool Is() const {
    return std::holds_alternative<Kind>(content);
  }

  std::variant<std::nullptr_t, bool, int64_t, double, std::string, List, Dictionary> content;
};

}  // namespace skyhook
