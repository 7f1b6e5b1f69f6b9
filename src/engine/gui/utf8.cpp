/*
 * Reads UTF-8 one character at a time; decoding and cutting share the same reader, so a malformed
 * sequence counts the same in both.
 */
#include "engine/gui/utf8.h"

#include <bit>
#include <cstdint>

namespace skyhook::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Reads one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xE2 is 11100010, so three bytes.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays unread and starts the next character.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms: 0xC0 0x80 yields 0, below the 0x80 that two bytes must reach.
  return character < kLowestOfLength[length] ? kReplacement : character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::string_view Prefix(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace skyhook::Utf8
