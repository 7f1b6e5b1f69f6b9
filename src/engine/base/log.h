#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, which goes to standard error. Messages are formatted by fmt.
namespace skyhook::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For what should never happen in a sound game: an error fails a test and a run of the driver.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

int ErrorCount();

/// Sends messages to `sink` in place of standard error; an empty sink undoes that.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace skyhook::Log
