#pragma once

#include "framework/input/va_button.h"
#include "lander2d/flight/lander2d_controller2020.h"

namespace skyhook {

/// The player's side of the analog scheme: the touch pads, and the keys or stick smoothed to feel like one.
class Lander2DAnalogControls : public Component {
 public:
  static constexpr const char* s_Tilting = "tilting\n(left/right)";
  static constexpr const char* s_Engine = "engine\n(up/down)";

  /// Builds the pads on `object`, and again whenever the screen changes.
  static Lander2DAnalogControls& Attach(SceneObject& object);

  /// For a controller on the same object.
  Lander2DController2020::Inputs Inputs() const;

 private:
  void OnFrame() override { UpdateAnalogKeyboard(); }

  void UpdateAnalogKeyboard();
  void CreateAnalogVABs();
  VAButton& AddPad(const Rect& touchArea, const Rect& labelArea, const char* label, const Asset<Texture>& icon);

  /// The pad that steers or works the engine in the layout of the moment, while a finger holds it; else null.
  const VAButton* HeldSteerPad() const;
  const VAButton* HeldPowerPad() const;
  const VAButton* HeldPad(bool rightOne) const;

  Ref<VAButton> leftPad_;
  Ref<VAButton> rightPad_;
  Ref<VAButton> combinedPad_;

  Vec2 dwelledKeyboardInput_{0};
  Vec2 dwellSnappiness_{0};
  bool steerKeyDown_ = false;
  bool powerKeyDown_ = false;
};

}  // namespace skyhook
