/*
 * Reads a command's arguments from the front of the remaining text, and throws where a word is
 * missing or is not a number.
 */
#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

template <class Number>
Number Expect(std::optional<Number> number, const std::string& word) {
  if (!number) throw std::runtime_error(fmt::format("expected a number, not \"{}\"", word));
  return *number;
}

}  // namespace

std::string Arguments::Word() {
  if (AtEnd()) throw std::runtime_error("an argument is missing");
  rest_ = Trim(rest_);
  // Without a further space the search finds nothing and the word runs to the end.
  const std::string word(rest_.substr(0, rest_.find(' ')));
  rest_.remove_prefix(word.size());
  return word;
}

int Arguments::Int() {
  const std::string word = Word();
  return Expect(ParseInt(word), word);
}

float Arguments::Float() {
  const std::string word = Word();
  return Expect(ParseFloat(word), word);
}

// Takes all that is left, spaces included, and turns a typed backslash and n into a line break.
std::string Arguments::Text() { return ReplaceAll(Trim(std::exchange(rest_, "")), "\\n", "\n"); }

bool Arguments::AtEnd() const { return Trim(rest_).empty(); }

}  // namespace skyhook
