#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string_view>

#include "framework/json/json_value.h"

// How the game's own types become JSON values and come back. Reading throws a `JsonParseException` on a mismatch.
namespace skyhook {

/// A record lists its members once, for both directions, in the order in which they are written:
///
///     static void JsonMembers(auto member) { member("BestTime", &Score::BestTime); }
template <class T>
concept JsonRecord = requires {
  T::JsonMembers([](std::string_view, auto) {});
};

/// A float is written with all the digits of its exact value, so it reads back unchanged.
inline JsonValue FloatExporter(float number) { return {static_cast<double>(number)}; }
float FloatImporter(double number);

void ReadJson(const JsonValue& json, bool& flag);
void ReadJson(const JsonValue& json, int& number);
void ReadJson(const JsonValue& json, double& number);
void ReadJson(const JsonValue& json, float& number);
void ReadJson(const JsonValue& json, std::string& text);
inline void ReadJson(const JsonValue& json, JsonValue& value) { value = json; }
inline void ReadJson(const JsonValue& json, JsonValue::Dictionary& members) {
  members = json.As<JsonValue::Dictionary>();
}

template <class Value>
void ReadJson(const JsonValue& json, std::optional<Value>& value) {
  value.reset();
  if (!json.Is<std::nullptr_t>()) ReadJson(json, value.emplace());
}

template <class Item>
void ReadJson(const JsonValue& json, std::vector<Item>& items) {
  items.clear();
  for (const JsonValue& item : json.As<JsonValue::List>()) ReadJson(item, items.emplace_back());
}

template <class Item, class Less>
void ReadJson(const JsonValue& json, std::map<std::string, Item, Less>& items) {
  items.clear();
  for (const auto& [name, item] : json.As<JsonValue::Dictionary>()) ReadJson(item, items[name]);
}

/// Members that the record does not know are passed over, and those that the text lacks keep their defaults.
template <JsonRecord Record>
void ReadJson(const JsonValue& json, Record& record) {
  for (const auto& stored : json.As<JsonValue::Dictionary>()) {
    Record::JsonMembers([&](std::string_view name, auto member) {
      if (name == stored.first) ReadJson(stored.second, record.*member);
    });
  }
}

template <class T>
JsonValue ToJson(const T& value) {
  if constexpr (std::same_as<T, JsonValue>) {
    return value;
  } else if constexpr (std::same_as<T, float>) {
    return FloatExporter(value);
  } else if constexpr (std::constructible_from<decltype(JsonValue::content), T>) {
    return {value};
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToJson(*value) : JsonValue();
  } else if constexpr (JsonRecord<T>) {
    JsonValue::Dictionary members;
    T::JsonMembers([&](std::string_view name, auto member) { members.emplace_back(name, ToJson(value.*member)); });
    return {std::move(members)};
  } else if constexpr (requires { typename T::mapped_type; }) {
    JsonValue::Dictionary members;
    for (const auto& [name, item] : value) members.emplace_back(name, ToJson(item));
    return {std::move(members)};
  } else {
    JsonValue::List items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return {std::move(items)};
  }
}

}  // namespace skyhook
