#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

class TouchPanel;
enum class SkyhookControlType;

/// The controls of the ship modes. Each frame it turns fingers, keys and the controller into the commands below, in the
/// layout that `STATE::skyhookControlType` names, and on a touch screen it draws that layout. There is one at a time.
class SkyhookUIButtons : public Component {
 public:
  static constexpr Color ColorLitButton = kWhite.WithAlpha(0.5f);
  static constexpr Color ColorDimButton = kWhite.WithAlpha(0.14f);
  static constexpr Color TouchColor(bool touched) { return touched ? ColorLitButton : ColorDimButton; }

  /// Replaces the controls that there are. The new ones lay themselves out, and clear the commands, when they start.
  static SkyhookUIButtons& Create(SceneObject& parent);
  /// Makes the controls of that layout, now and whenever the screen changes for as long as `parent` lives.
  static void KeepOnScreen(SceneObject& parent, SkyhookControlType layout);

  SkyhookUIButtons();
  ~SkyhookUIButtons() override;

  static inline Ref<SkyhookUIButtons> LastCreated;

  /// The part of the screen that the controls leave to the radar.
  static inline Rect r_Radar;

  // The middles of the top edges of the two-button layout's squares, in GUI pixels.
  static inline Vec2 V2LeftButton{};
  static inline Vec2 V2RightButton{};
  static inline Vec2 V2CenterButton{};

  static inline bool AnyInputThisFrame = false;
  static inline bool AnyTurningThisFrame = false;

  // The two engines: 0 or 1 as given in this frame, and smoothed. In the turn-and-thrust layout `CommandL` and
  // `CommandR` are the turns, and are not smoothed.
  static inline float RAW_CommandL = 0;
  static inline float RAW_CommandR = 0;
  static inline float CommandL = 0;
  static inline float CommandR = 0;

  /// The steering, from -1 to 1. It means something only in a frame with input.
  static inline float NormalizedSliderXPosition = 0;

  /// The throttle: 0 without input, 1 at the top of the slider, and somewhat more above it.
  static inline float NormalizedSliderPower = 0;
  static inline float AsteroidsKeyboardPower = 0;

  // Set while a fire button is held. The weapons clear them.
  static inline bool CommandFireBullet = false;
  static inline bool CommandFireBomb = false;

  // The thrust of Critical Mass's rocket, which that mode alone writes and reads.
  static inline Vec3 RAW_InputFanV3 = kZero;
  static inline float RAW_InputFanPower = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void PollTouches();

  std::unique_ptr<TouchPanel> panel_;
};

}  // namespace skyhook
