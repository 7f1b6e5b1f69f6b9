/*
 * Splits, joins, trims and converts text, treating it as bytes and ignoring the locale. The three
 * number parsers share ParseNumber, which trims first and reports failure as an empty optional,
 * and both case changes share ChangeCase.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace skyhook {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so a plus is dropped here. It stays in "+-5", which
  // therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Text left over fails the parse, so "12px" is no number and "2.5" is no int. The last test
  // turns away "inf" and "nan", which from_chars accepts for floating types.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// Moves the ASCII letters that start at `from` to those that start at `to`.
std::string ChangeCase(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Comparing addresses, not text, keeps the separator before a later part that equals the
    // first.
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ChangeCase(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ChangeCase(text, 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. Replacements are not searched again: "aaa" with
  // "aa" made "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' skips colons in template arguments:
  // "skyhook::Keyed<skyhook::Color>" becomes "Keyed<skyhook::Color>".
  const size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace skyhook
