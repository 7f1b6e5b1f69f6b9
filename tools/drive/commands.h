#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/base/maths.h"

namespace skyhook {

/// What follows a command's name, taken piece by piece. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  std::string Word();
  int Int();
  float Float();

  /// All that is left, with "\n" standing for a line break.
  std::string Text();

  bool AtEnd() const;

 private:
  std::string_view rest_;
};

using Json = nlohmann::ordered_json;
using Command = Json (*)(Driver&, Arguments&);

/// By name. The name of a command may be two words, as in "until scene".
using Commands = std::map<std::string, Command>;

Commands PictureCommands();
Commands SceneCommands();
Commands InputCommands();
Commands CellCommands();
Commands TextCommands();

/// Moves the mouse to a point, presses it for a frame and releases it for a frame.
void ClickAt(Driver& driver, Vec2 guiPoint);

}  // namespace skyhook
