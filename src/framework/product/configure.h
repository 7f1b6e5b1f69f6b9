#pragma once

#include "engine/platform/application.h"
#include "framework/scenes/scene_singleton.h"

namespace skyhook {

enum class Flavour { Touch, TV, PC, WebGL };

/// The kind of device that the game takes itself to be running on. It is read once in a run, when first asked for.
class configure : public SceneSingleton<configure> {
 public:
  /// What the resource "nuboconfig" says: it begins with "tv", "pc" or "web", and all else means touch.
  static Flavour ReadFlavour();

  static bool TV() { return Is(Flavour::TV); }
  static bool PC() { return Is(Flavour::PC); }
  static bool WebGL() { return Is(Flavour::WebGL); }
  static bool hasTouch() { return Is(Flavour::Touch); }

  /// Whether a game controller steers the menus.
  static bool CTRLR() { return TV(); }
  static bool hasKB() { return Application::IsEditor() || PC() || WebGL(); }

  /// Whether the screen is a large one.
  static bool Monitor() { return !hasTouch(); }

 private:
  static bool Is(Flavour flavour) { return Instance()->flavour_ == flavour; }

  // Read on construction, so that it is known even to the hooks that run before those of a placed instance.
  Flavour flavour_ = ReadFlavour();
};

}  // namespace skyhook
