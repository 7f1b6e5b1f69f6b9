#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The see-through finger or pair of thumbs that acts out the tutorial's lessons over the real controls.
class TutorialHands : public Component {
 public:
  enum class Gesture {
    Enter,
    Leave,
    // With one finger.
    OneFingerLeftRight,
    OneFingerUpDown,
    // With two thumbs.
    ThumbsInTurn,
    ThumbsTogether,
    ThumbOnCenter,
  };

  /// How long `Enter` and `Leave` take.
  static constexpr float kSlideSeconds = 1;

  /// The gesture goes on until the next one.
  void Perform(Gesture gesture);

  bool oneFinger = false;

 private:
  void OnFrame() override;
  void OnGui() override;

  /// 1 off the screen, 0 in place.
  float Withdrawal() const;
  Vec2 FingerTip() const;
  void DrawThumbs() const;

  Gesture gesture_ = Gesture::Enter;
  float seconds_ = 0;
};

}  // namespace skyhook
