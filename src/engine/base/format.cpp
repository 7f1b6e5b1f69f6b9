/*
 * Turns a format text and its arguments into a string. `TryFormat` walks the text and passes what
 * stands between braces to `Fill`, which splits it into index, width and pattern; `ArgumentText`
 * then writes the value, through `NumberText` where a number has a pattern. An empty optional from
 * any of these means a malformed format, and travels up to `FormatList`, which logs it and returns
 * the format untouched, never half filled.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

// The highest count that a letter pattern may ask for, and the most decimals in a digit pattern.
constexpr int kMostDigits = 15;
constexpr int kWidestField = 1000;

struct NumberPattern {
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

// `pattern` must not be empty; `ArgumentText` deals with that case earlier. `D5` writes 42 as
// 00042, and `N2` writes 1234.5 as 1,234.50. A bare `F` or `N` means two decimals. An unreadable
// count becomes -1 and is refused.
std::optional<NumberPattern> ParseLetterPattern(std::string_view pattern) {
  const char letter = ToUpper(pattern).front();
  const int usualCount = letter == 'D' ? 1 : 2;
  const int count = pattern.size() > 1 ? ParseInt(pattern.substr(1)).value_or(-1) : usualCount;
  if (count < 0 || count > kMostDigits) return std::nullopt;
  if (letter == 'D') return NumberPattern{.leastWholeDigits = std::max(count, 1)};
  if (letter != 'F' && letter != 'N') return std::nullopt;
  return NumberPattern{.leastDecimals = count, .mostDecimals = count, .grouped = letter == 'N'};
}

std::optional<NumberPattern> ParsePattern(std::string_view pattern) {
  if (pattern.find_first_not_of("0#,.") != std::string_view::npos) return ParseLetterPattern(pattern);
  const size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? "" : pattern.substr(point + 1);
  if (Contains(decimals, ".") || decimals.size() > kMostDigits) return std::nullopt;
  // Only zeros demand digits; a `#` among the decimals merely allows one. `#,##0.0#` asks for at
  // least one whole digit, one or two decimals, and groups.
  return NumberPattern{.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                       .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                       .mostDecimals = static_cast<int>(decimals.size()),
                       .grouped = Contains(whole, ",")};
}

std::string Grouped(std::string digits) {
  // Going from the right keeps the positions still to come valid: 1234567 gets a comma at 4, then
  // at 1, and becomes 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

std::string NumberText(double number, const NumberPattern& pattern) {
  if (!std::isfinite(number)) return fmt::format("{}", number);
  // The nudge lets a decimal half that binary holds just too low, such as 1.005, round up as it reads.
  constexpr double kNudge = 1 + 4e-16;
  // Works on a whole number, without its sign, so that halves round away from zero on both sides.
  // 1.005 with two decimals scales to just under 100.5, is nudged over it and rounds to 101, which
  // reads 1.01.
  const double scaled = std::round(std::abs(number) * std::pow(10, pattern.mostDecimals) * kNudge);
  // Padding with zeros ensures that there are enough digits to cut the decimals from: 0.05 under
  // `0.00` becomes 005, then 0 and 05.
  const std::string digits = fmt::format("{:0{}.0f}", scaled, pattern.leastWholeDigits + pattern.mostDecimals);
  const std::string whole = digits.substr(0, digits.size() - pattern.mostDecimals);
  std::string decimals = digits.substr(whole.size());
  while (std::ssize(decimals) > pattern.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // A number that rounds to zero loses its minus: -0.001 with two decimals is 0.00.
  return fmt::format("{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", pattern.grouped ? Grouped(whole) : whole,
                     decimals.empty() ? "" : ".", decimals);
}

std::string GeneralText(const FormatArgument& argument) {
  if (const auto* whole = std::get_if<int64_t>(&argument.value)) return std::to_string(*whole);
  if (const auto* single = std::get_if<float>(&argument.value)) return fmt::format("{:.7G}", *single);
  if (const auto* precise = std::get_if<double>(&argument.value)) return fmt::format("{:.15G}", *precise);
  return std::get<std::string>(argument.value);
}

std::optional<std::string> ArgumentText(const FormatArgument& argument, std::string_view patternText) {
  const std::string general = GeneralText(argument);
  // A string ignores its pattern, even one that would be malformed for a number.
  if (patternText.empty() || std::holds_alternative<std::string>(argument.value)) return general;
  const std::optional<NumberPattern> pattern = ParsePattern(patternText);
  if (!pattern) return std::nullopt;
  // Going by the general text rounds a float as it reads, not by the binary digits beyond its precision.
  const std::optional<double> number = ParseDouble(general);
  return number ? NumberText(*number, *pattern) : general;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // Without a colon this is the end of the placeholder, which leaves the pattern empty. `1,-8:0.0`
  // splits into index 1, width -8 and pattern `0.0`.
  const size_t colon = std::min(placeholder.find(':'), placeholder.size());
  const std::string_view indexAndWidth = placeholder.substr(0, colon);
  const size_t comma = indexAndWidth.find(',');
  const bool hasWidth = comma != std::string_view::npos;
  const int index = ParseInt(indexAndWidth.substr(0, comma)).value_or(-1);
  // No comma gives width 0, which means no padding, while a comma without a readable number after
  // it makes the format malformed.
  const std::optional<int> width = hasWidth ? ParseInt(indexAndWidth.substr(comma + 1)) : 0;
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;

  const auto text = ArgumentText(arguments[index], placeholder.substr(std::min(colon + 1, placeholder.size())));
  if (!text || *width == 0) return text;
  return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!format.empty()) {
    // Doubled braces must be tested before single ones: `{{0}}` then gives the text {0} and uses
    // no argument.
    if (format.starts_with("{{") || format.starts_with("}}")) {
      result += format.front();
      format.remove_prefix(2);
    } else if (format.front() == '{' || format.front() == '}') {
      const size_t close = format.find('}');
      // Position 0 means a lone closing brace, and no position an opening brace that is never
      // closed.
      if (close == 0 || close == std::string_view::npos) return std::nullopt;
      const std::optional<std::string> filled = Fill(format.substr(1, close - 1), arguments);
      if (!filled) return std::nullopt;
      result += *filled;
      format.remove_prefix(close + 1);
    } else {
      result += format.front();
      format.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  if (std::optional<std::string> text = TryFormat(format, arguments)) return *text;
  Log::Error("malformed format text \"{}\"", format);
  return std::string(format);
}

}  // namespace skyhook
