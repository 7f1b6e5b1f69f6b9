/*
 * Turns an argument list into game options through a CLI11 parser. Options are declared first,
 * bound by reference to a field or to a callback that converts the text, and parsing then writes
 * straight into the struct. Text that fails a conversion or a check becomes a CLI11 exception that
 * leaves the entry point, while a request for help is caught there and yields no options. The
 * driver can also set the seed, date, platform and extra data; the windowed game instead gets its
 * seed, and a profile folder if none was named, once parsing is over.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/base/strings.h"

namespace skyhook {
namespace {

constexpr int kLargestSide = 16384;

/// The numbers in `text`, or none unless there are `count` of them and nothing else.
std::vector<int> SplitNumbers(std::string_view text, char separator, size_t count) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, separator)) {
    if (!ParseInt(part)) return {};
    numbers.push_back(*ParseInt(part));
  }
  // Too many numbers fail just as too few do: "1280x720x2" gives three where two are wanted. An
  // empty result is thus the one sign of failure that callers test for.
  return numbers.size() == count ? numbers : std::vector<int>{};
}

void SetSize(const std::string& text, EngineSettings& settings) {
  const std::vector<int> sides = SplitNumbers(text, 'x', 2);
  // The empty test has to stay first, since an empty range has no least or greatest element.
  // Neither side is stored until both have passed.
  if (sides.empty() || std::ranges::min(sides) < 1 || std::ranges::max(sides) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("expected a size such as 1280x720, not \"{}\"", text));
  }
  settings.width = sides[0];
  settings.height = sides[1];
}

DateTime ParseDate(const std::string& text) {
  using namespace std::chrono;
  const std::vector<int> parts = SplitNumbers(text, '-', 3);
  // The upper bounds come before the calendar check because chrono's month and day need not keep
  // values above 255, so a large number could turn into a valid one. The calendar check then
  // catches what the bounds let through, such as 2026-02-30 or a month of 0.
  const bool inRange = !parts.empty() && parts[0] <= 9999 && parts[1] <= 12 && parts[2] <= 31;
  if (!inRange || !(year(parts[0]) / parts[1] / parts[2]).ok()) {
    throw CLI::ValidationError("--date", fmt::format("expected a date such as 2026-03-31, not \"{}\"", text));
  }
  // The text gives only the day, so the hour is fixed at noon.
  return {.year = parts[0], .month = parts[1], .day = parts[2], .hour = 12};
}

Platform ParsePlatform(const std::string& name) {
  if (const std::optional<Platform> platform = ParseEnum<Platform>(name)) return *platform;
  throw CLI::ValidationError("--platform",
                             fmt::format("expected one of {}, not \"{}\"", NamesOf(Platform{}).List(), name));
}

// Follows CLI11's convention for checks: an empty string accepts the value, and other text is the
// reason for refusing it. Only the prefix is looked at.
std::string CheckServer(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return "";
  return fmt::format("expected an address that starts with http:// or https://, not \"{}\"", address);
}

std::filesystem::path UsualProfile() {
  // A variable that is set but empty counts as unset, here and for HOME below.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "skyhook";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/skyhook";
  throw std::runtime_error("there is no home folder to keep progress in; name one with --profile");
}

// The parser keeps references into `options`, so that object has to outlive the parse.
void AddSharedOptions(CLI::App& parser, GameOptions& options) {
  parser.add_option("--flavour", options.flavour, "The kind of device to play as; under touch the mouse is a finger")
      ->check(CLI::IsMember({"pc", "touch", "tv", "web"}));
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { SetSize(text, options.engine); },
          "The window's size; taller than wide is portrait")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--profile", options.engine.profile, "The folder that progress is kept in")->type_name("DIR");
  parser.add_option("--server", options.server, "The online services; without it nothing is sent")
      ->type_name("URL")
      ->check(CheckServer);
  parser.add_option("--scene", options.scene, "Open this scene in place of the first one")->type_name("NAME");
  parser.add_flag("--editor", options.engine.editor, "Run as in the editor, with its drawings");
}

void AddDriverOptions(CLI::App& parser, EngineSettings& settings) {
  parser.add_option("--seed", settings.seed, "The seed of the random numbers");
  parser
      .add_option_function<std::string>(
          "--date", [&](const std::string& text) { settings.date = ParseDate(text); },
          "The day that the game takes it to be")
      ->type_name("YYYY-MM-DD");
  parser
      .add_option_function<std::string>(
          "--platform", [&](const std::string& name) { settings.platform = ParsePlatform(name); },
          std::string(NamesOf(Platform{}).List()))
      ->type_name("NAME");
  parser.add_option("--data", settings.extraData, "A folder whose files are added to data/")
      ->check(CLI::ExistingDirectory);
}

}  // namespace

std::optional<GameOptions> ParseCommandLine(Program program, std::vector<std::string> arguments) {
  const bool isDriver = program == Program::Driver;
  CLI::App parser(isDriver ? "Skyhook without a window, stepped from standard input." : "An arcade flight game.",
                  isDriver ? "skyhook-drive" : "skyhook");
  GameOptions options;
  AddSharedOptions(parser, options);
  // Without this call the game's parser does not know these options, so passing --seed to the game
  // is an error.
  if (isDriver) AddDriverOptions(parser, options.engine);
  try {
    std::ranges::reverse(arguments);  // the parser takes them from the back
    parser.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  }
  if (!isDriver) {
    // The driver skips this block: its seed stays at the default or at what --seed gave, and its
    // profile may stay empty.
    options.engine.seed = std::random_device()();
    // Looked up only when needed, so --profile also works where there is no home folder, which
    // would otherwise throw.
    if (options.engine.profile.empty()) options.engine.profile = UsualProfile();
  }
  return options;
}

}  // namespace skyhook
