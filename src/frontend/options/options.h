#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

class Escape;
class options_tv;

/// The options screen of every flavour but television, where it stands aside for `optionsTV`. Its sound and swap
/// controls, which are in options_controls.cpp, also serve that screen and the pause overlay.
class options : public Component {
 public:
  static void Describe(Fields<options>& fields);

  /// The effect and music cells side by side.
  static void DrawSoundControls(const Rect& r);
  static void DrawSFX(const Rect& r, bool wiggle);
  static void DrawBGM(const Rect& r, bool wiggle);

  /// The button that swaps the controls of the ship with one engine or with two.
  static void DrawFlipControls(const Rect& r, int engineCount);

  // Each of these plays the accept sound if it has changed something. Only cycling wraps round.
  static void Cycle_SFX();
  static void Reduce_SFX();
  static void Increase_SFX();
  static void Cycle_BGM();
  static void Reduce_BGM();
  static void Increase_BGM();
  static void SwapSlider();
  static void SwapButtons();

  Ref<options_tv> optionsTV;

 private:
  /// Taps on the faint counter in the corner that reveal the unlock-all button.
  static constexpr int NUMBER_OF_TAPS_REQUIRED = 10;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void DrawEnableEverything();

  Ref<Escape> esc_;
  int counterTaps_ = 0;
};

}  // namespace skyhook
