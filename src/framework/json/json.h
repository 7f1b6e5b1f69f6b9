#pragma once

#include <istream>
#include <iterator>

#include "engine/base/signal.h"
#include "framework/json/json_mapping.h"

/// Turns records, maps from names, vectors, optionals, strings, numbers and booleans into JSON text and back. What
/// cannot be read or written gives an empty result, so a damaged record never stops its reader.
namespace skyhook::JSON {

/// Emitted with the reason for each empty result.
inline Signal<std::string_view> ErrorEvent;

inline void OnErrorEvent(std::string_view errorMessage) { ErrorEvent.Emit(errorMessage); }

template <class T>
std::string SerializeToJson(const T& data, bool usePrintableFormatting = false) {
  try {
    return ToJson(data).ToText(usePrintableFormatting);
  } catch (const JsonParseException& failure) {
    OnErrorEvent(failure.what());
    return "";
  }
}

template <class T = JsonValue::Dictionary>
std::optional<T> DeserializeFromJson(std::string_view text) {
  try {
    T data{};
    ReadJson(JsonValue::Parse(text), data);
    return data;
  } catch (const JsonParseException& failure) {
    OnErrorEvent(failure.what());
    return std::nullopt;
  }
}

/// As `DeserializeFromJson`, from a text or from the rest of a stream.
template <class T, class Source>
std::optional<T> GetTemplatedTypeForJson(Source&& source) {
  if constexpr (std::derived_from<std::remove_reference_t<Source>, std::istream>) {
    return DeserializeFromJson<T>(std::string(std::istreambuf_iterator<char>(source), {}));
  } else {
    return DeserializeFromJson<T>(source);
  }
}

auto GetDictionaryForJson(auto&& source) { return GetTemplatedTypeForJson<JsonValue::Dictionary>(source); }
auto GetListForJson(auto&& source) { return GetTemplatedTypeForJson<JsonValue::List>(source); }

}  // namespace skyhook::JSON
