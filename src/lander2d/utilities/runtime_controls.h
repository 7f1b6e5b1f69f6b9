#pragma once

#include "cubby/bindings/cubby_binding.h"
#include "engine/input/key.h"
#include "lander2d/utilities/placed_name.h"

namespace skyhook {

/// The base of something that the player asks for in play, by a key or by a button that reports an intent.
class Lander2DRuntimeControl : public CubbyListener {
 protected:
  Lander2DRuntimeControl(Key key, const char* intent, void (*action)()) : key_(key), intent_(intent), action_(action) {}

 private:
  void OnEnable() override;
  void OnFrame() override;

  Key key_;
  const char* intent_;
  void (*action_)();
};

/// Hands the player the next lander.
class Lander2DCycleShips : public Lander2DRuntimeControl {
 public:
  Lander2DCycleShips() : Lander2DRuntimeControl(Key::C, "ButtonCycleShip", DoCycleShips) {}

  static void DoCycleShips();

 private:
  void OnPlaced() override { NameIfUnnamed(Object(), "Lander2DCycleShips"); }
};

/// Starts the mode over at its stand-alone entry.
class Lander2DReloader : public Lander2DRuntimeControl {
 public:
  Lander2DReloader() : Lander2DRuntimeControl(Key::R, "ButtonReloadScene", DoReload) {}

  static void DoReload();

 private:
  void OnPlaced() override { NameIfUnnamed(Object(), "Lander2DReloader"); }
};

}  // namespace skyhook
