#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "engine/base/enum_names.h"

namespace skyhook {

/// One argument of `Format`.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const std::string& text) : value(text) {}
  FormatArgument(NamedEnum auto choice) : value(NameOf(choice)) {}

  std::variant<int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders of the game's own texts: `{index[,width][:pattern]}`, with `{{` and `}}` for braces.
/// A positive width pads on the left, a negative one on the right. A pattern is digits as in `00.0#`, or `F`, `N`
/// (with groups) or `D` and a count; without one a float shows up to 7 significant digits. Halves round away from zero,
/// and every locale gives the same text. A malformed format is logged and comes back as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArgument(args)...});
}

/// A text that is formatted anew only when its values change, as from one frame to the next they mostly do not. Values
/// that compare equal give the same text, but for a float's -0 and 0 shown without a pattern.
template <class... Values>
class FormattedText {
 public:
  explicit FormattedText(std::string_view format) : format_(format) {}

  const std::string& Of(const Values&... values) {
    if (!text_ || shown_ != std::tie(values...)) {
      shown_ = {values...};
      text_ = Format(format_, values...);
    }
    return *text_;
  }

 private:
  std::string_view format_;
  std::tuple<Values...> shown_;
  std::optional<std::string> text_;
};

}  // namespace skyhook
