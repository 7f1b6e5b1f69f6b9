#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyhook {

/// The names of one enumeration's values, as made by `ENUM_NAMES`.
class EnumNames {
 public:
  template <class Enum>
  EnumNames(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) : list_(commaSeparatedNames) {
    for (Enum value : values) values_.push_back(static_cast<int>(value));
    SplitNames();
  }

  /// The value's name, or its number when it has none.
  std::string Name(int value) const;
  std::optional<int> Value(std::string_view name) const;
  std::string_view List() const { return list_; }

 private:
  void SplitNames();

  std::string_view list_;
  std::vector<std::string> names_;
  std::vector<int> values_;
};

/// Lets data files, `NameOf` and `Format` spell an enumeration's values. Write it after the enumeration, or after the
/// class that holds it: `ENUM_NAMES(Side, LEFT, RIGHT)`.
#define ENUM_NAMES(Enum, ...)                                             \
  inline const ::skyhook::EnumNames& NamesOf(Enum) {                      \
    using enum Enum;                                                      \
    static const ::skyhook::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                         \
  }

template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOf(Enum{}).Value(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace skyhook
