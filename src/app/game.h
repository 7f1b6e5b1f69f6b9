#pragma once

#include <string>

#include "engine/engine.h"

namespace skyhook {

struct GameOptions {
  EngineSettings engine;
  std::string flavour;  ///< stands in for the flavour resource unless empty
  std::string server;
  std::string scene = "zeroscene";  ///< the scene to open first; none when empty
  bool fullscreen = false;
};

/// The engine with all of Skyhook wired into it: the one place that knows every mode.
class Game : public Engine {
 public:
  explicit Game(const GameOptions& options);
};

}  // namespace skyhook
