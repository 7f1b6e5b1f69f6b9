/*
 * Turns one line of text into a call of a command and its result into one line of JSON. Execute
 * looks the command up in a table merged from the command groups, hands it the driver and the
 * remaining arguments, and puts the line in front of any failure. Commands that need time to pass
 * come back here through RunFrames and RunUntil.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "drive/commands.h"
#include "engine/platform/http.h"

namespace skyhook {
namespace {

constexpr int kLongestWaitFrames = 3600;

Commands AllCommands() {
  Commands commands;
  commands.merge(PictureCommands());
  commands.merge(SceneCommands());
  commands.merge(InputCommands());
  commands.merge(CellCommands());
  commands.merge(TextCommands());
  return commands;
}

Command TakeCommand(Arguments& arguments) {
  static const Commands commands = AllCommands();
  const std::string word = arguments.Word();
  auto found = commands.find(word);
  // A single word that matches wins; otherwise the next word is joined on, so "until scene" is
  // looked up as "until" and then as "until scene".
  if (found == commands.end() && !arguments.AtEnd())
    found = commands.find(fmt::format("{} {}", word, arguments.Word()));
  if (found == commands.end()) throw std::runtime_error("there is no such command");
  return found->second;
}

}  // namespace

Driver::Driver(GameOptions options) {
  // The driver owns the temporary folder, declared before the game so that it is destroyed after
  // it.
  if (options.engine.profile.empty()) options.engine.profile = temporaryProfile_.emplace().Path();
  game_.emplace(options);
}

std::string Driver::Execute(std::string_view line) {
  try {
    Arguments arguments(line);
    const Json answer = TakeCommand(arguments)(*this, arguments);
    // Known only once the command has run, so its effects remain although the line fails.
    if (!arguments.AtEnd()) throw std::runtime_error("there are too many arguments");
    // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", line, failure.what()));
  }
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count && !Application::QuitRequested(); ++i) {
    // While a request is under way a frame takes its real time, or no server could ever keep up.
    Http::WaitForReplies(std::chrono::duration<float>(Clock::kFrameSeconds));
    RunFrame(*game_);
  }
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view awaited) {
  // The condition is tested before the first frame, so none runs if it already holds. The limit of
  // 3600 frames is 60 seconds of game time.
  for (int frames = 0; !condition(); ++frames) {
    if (Application::QuitRequested()) throw std::runtime_error(fmt::format("the game quit before {}", awaited));
    if (frames == kLongestWaitFrames)
      throw std::runtime_error(fmt::format("waited {} frames in vain for {}", frames, awaited));
    RunFrames(1);
  }
}

}  // namespace skyhook
