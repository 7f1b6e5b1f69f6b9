#include "engine/base/log.h"

#include <cstdio>
#include <string>

namespace skyhook::Log {
namespace {

Sink currentSink;
int errorCount = 0;

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++errorCount;
  if (currentSink) return currentSink(level, message);
  // Unlike fmt::print, this does not throw when standard error is closed or full.
  const std::string line = fmt::format("{}{}\n", Prefix(level), message);
  std::fputs(line.c_str(), stderr);
}

int ErrorCount() { return errorCount; }

void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace skyhook::Log
