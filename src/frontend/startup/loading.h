#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// The script of the scene "loading", whose picture stands on the screen while the next scene is built.
class Loading : public Component {
 public:
  /// Opens a scene by way of the loading screen; with none, the active one again.
  static void GotoLevel(std::optional<std::string> scene = std::nullopt);

  static inline std::optional<std::string> nextScene;

 private:
  void OnStart() override { Run(Proceed()); }
  void OnGui() override;

  static Routine Proceed();
};

}  // namespace skyhook
