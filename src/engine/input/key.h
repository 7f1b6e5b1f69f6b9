#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/enum_names.h"

namespace skyhook {

// clang-format off
/// A key of the keyboard. A key that types a character has that character's code.
enum class Key {
  None = 0, Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ',
  Comma = ',', Minus = '-', Period = '.', Slash = '/', Equals = '=', BackQuote = '`',
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
ENUM_NAMES(Key,
  None, Backspace, Tab, Return, Escape, Space,
  Comma, Minus, Period, Slash, Equals, BackQuote,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt)
// clang-format on

/// One more than the highest key, which is the last.
constexpr size_t kKeyCount = static_cast<size_t>(Key::RightAlt) + 1;

/// The key that picks entry `index` of a list: 1 for the first, up to 9, and `None` for any other.
constexpr Key NumberKeyFor(int index) { return index >= 0 && index < 9 ? static_cast<Key>('1' + index) : Key::None; }

/// The key of that name. A digit key also goes by its bare digit.
std::optional<Key> ParseKey(std::string_view name);

}  // namespace skyhook
