#pragma once

#include <string_view>

#include "rescue/scenes/tutorial_hands.h"

namespace skyhook {

/// The script of the scene that every rescue mission passes through. On a touch screen at the easiest difficulty it
/// teaches the controls; anywhere else it leads on at once.
class skyhook_tutorial : public Component {
 public:
  static void DoProceed();

  /// Skips the lessons, or starts them over once they are finished.
  void DoRepeatOrSkip();

  /// Goes on to the next lesson, or to the mission after the last.
  void Next();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  Routine Teach();
  void DrawButtons(const Rect& row);

  Ref<TutorialHands> hands_;
  std::string_view helpText_;
  bool promptNext_ = false;
  bool finished_ = false;
};

}  // namespace skyhook
