#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace skyhook {

/// A float kept as its bits, so that it is stored exactly and equals itself even when it is not a number.
enum class FloatBits : uint32_t {};

using PreferenceValue = std::variant<int, FloatBits, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The text of a preference file: a heading, a line of type, key and value for each entry, and a checksum.
std::string WritePreferenceText(const PreferenceValues& values);

/// Nothing when the text is cut short or otherwise damaged.
std::optional<PreferenceValues> ReadPreferenceText(std::string_view text);

}  // namespace skyhook
