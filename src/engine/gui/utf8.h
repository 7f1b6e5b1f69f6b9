#pragma once

#include <string>
#include <string_view>

namespace skyhook::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// What is not valid UTF-8 becomes `kReplacement`.
std::u32string Decode(std::string_view text);

/// The start of `text`, with at most `count` characters.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace skyhook::Utf8
