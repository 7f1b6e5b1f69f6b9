/*
 * Turns preference values into text and back. Writing puts one tab-separated line per entry after
 * the heading and closes with a checksum over everything before it. Reading checks heading and
 * checksum first, and only then splits the lines. Escaping keeps tabs and newlines out of keys and
 * strings, so both separators stay unambiguous.
 */
#include "engine/preferences/preference_text.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/strings.h"

namespace skyhook {
namespace {

constexpr std::string_view kHeading = "skyhook preferences 1\n";

/// The 32-bit FNV-1a hash of all that stands before it.
std::string ChecksumLine(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return fmt::format("checksum {:08x}\n", hash);
}

std::string Escape(std::string_view text) {
  // The percent sign goes first: done last, it would turn a tab's `%09` into `%2509`.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
  // The reverse order, with `%25` last: a literal `%09` is stored as `%2509`, and undoing `%25`
  // first would make it a tab.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::string EntryLine(const std::string& key, const PreferenceValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return fmt::format("int\t{}\t{}\n", Escape(key), *whole);
  if (const auto* bits = std::get_if<FloatBits>(&value)) {
    // The bits are written in hex, so 1.5 becomes `3fc00000`.
    return fmt::format("float\t{}\t{:08x}\n", Escape(key), static_cast<uint32_t>(*bits));
  }
  return fmt::format("string\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
}

std::optional<PreferenceValue> ReadValue(std::string_view type, std::string_view text) {
  if (type == "string") return Unescape(text);
  if (type == "int") return ParseInt(text);
  uint32_t bits = 0;
  if (type != "float" || std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  return FloatBits{bits};
}

}  // namespace

std::string WritePreferenceText(const PreferenceValues& values) {
  std::string text(kHeading);
  for (const auto& [key, value] : values) text += EntryLine(key, value);
  return text + ChecksumLine(text);
}

std::optional<PreferenceValues> ReadPreferenceText(std::string_view text) {
  // The hash is padded to eight digits, so this line has 18 characters whatever the text, and the
  // empty text serves to measure it.
  const size_t checksumSize = ChecksumLine("").size();
  if (text.size() < kHeading.size() + checksumSize || !text.starts_with(kHeading)) return std::nullopt;
  const std::string_view checked = text.substr(0, text.size() - checksumSize);
  if (!text.ends_with(ChecksumLine(checked))) return std::nullopt;

  PreferenceValues values;
  for (const std::string& line : Split(checked.substr(kHeading.size()), '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string> columns = Split(line, '\t');
    const auto value = columns.size() == 3 ? ReadValue(columns[0], columns[2]) : std::nullopt;
    // One bad line rejects the whole text, so the caller never gets a part of the entries.
    if (!value) return std::nullopt;
    values[Unescape(columns[1])] = *value;
  }
  return values;
}

}  // namespace skyhook
