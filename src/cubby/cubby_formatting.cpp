/*
 * Each number type has a writer that prints its bits as fixed-width hex and a reader that goes
 * through the shared Read template. Read takes the hex path when the text starts with the prefix
 * and otherwise tidies the text for the decimal parser. Both paths report failure as an empty
 * optional, so the warning and the fallback to 0 sit in one place.
 */
#include "cubby/cubby_formatting.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace skyhook::CubbyFormatting {
namespace {

constexpr std::string_view kHexPrefix = "0x";

template <class Number, class Bits>
std::optional<Number> ParseBits(std::string_view digits) {
  // Unsigned, so from_chars takes no minus sign. It also takes no "0x", which is why the caller
  // cuts the prefix off.
  Bits bits = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16);
  // Rejects empty digits, trailing characters and too many digits. The length test matters for
  // leading zeros: "000000001" fits 32 bits in value but has nine digits. Fewer digits pass, so
  // "1" gives the bits 0x00000001.
  if (error != std::errc{} || stop != end || digits.size() > 2 * sizeof(Bits)) return std::nullopt;
  return std::bit_cast<Number>(bits);
}

// Drops a type suffix, and the commas before the decimal point: "1,234.5f" becomes "1,234.5" and
// then "1234.5". Commas after the point stay for the parser to judge.
std::string WithoutSuffixOrGroups(std::string_view decimal) {
  if (decimal.ends_with('f')) decimal.remove_suffix(1);
  if (decimal.ends_with('d')) decimal.remove_suffix(1);
  // Without a point, find gives npos, on which the second substr would throw; the size gives an
  // empty tail instead.
  const size_t point = std::min(decimal.find('.'), decimal.size());
  return ReplaceAll(decimal.substr(0, point), ",", "").append(decimal.substr(point));
}

template <class Number, class Bits>
Number Read(std::string_view text, std::optional<Number> (*parseDecimal)(std::string_view), std::string_view warning) {
  if (text.empty()) return 0;
  // The prefix is matched exactly, so "0X" and "-0x" go to the decimal parser.
  const std::optional<Number> number = text.starts_with(kHexPrefix)
                                           ? ParseBits<Number, Bits>(text.substr(kHexPrefix.size()))
                                           : parseDecimal(WithoutSuffixOrGroups(text));
  if (!number) Log::Warning("{}", warning);
  return number.value_or(0);
}

}  // namespace

// 1.5 gives "0x3FC00000". The padding to eight digits keeps leading zeros.
std::string FloatToHexString(float value) { return fmt::format("0x{:08X}", std::bit_cast<uint32_t>(value)); }

float FloatFromHexString(std::string_view text) {
  return Read<float, uint32_t>(text, ParseFloat,
                               "CubbyFormatting.FloatFromHexString(): invalid string for float (must be "
                               "IEEE754-format 0x12345678 or else 1234.5678[f])");
}

std::string DoubleToHexString(double value) { return fmt::format("0x{:016X}", std::bit_cast<uint64_t>(value)); }

double DoubleFromHexString(std::string_view text) {
  return Read<double, uint64_t>(text, ParseDouble,
                                "CubbyFormatting.DoubleFromHexString(): invalid string for double (must be "
                                "IEEE754-format 0x12345678012345678 or else 1234.5678[f/d])");
}

}  // namespace skyhook::CubbyFormatting
