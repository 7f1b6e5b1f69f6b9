#pragma once

#include <functional>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A ticker that flips, like a coin, between the lifetime totals of employees rescued and employees lost.
class mainmenuStatisticsTracker : public Component {
 public:
  enum class StatMode { Alive, Death };

  /// `rectMaker` is asked in every frame where the picture goes; the number stands below it.
  static mainmenuStatisticsTracker& Create(std::function<Rect()> rectMaker);

  std::function<Rect()> RectMaker;
  StatMode statMode = StatMode::Alive;
  float alpha = 0;  ///< 0 is edge-on, 1 fully shown

 private:
  void OnStart() override { Run(Cycle()); }
  void OnGui() override;

  Routine Cycle();
  Routine Flip(float from, float to);
};

}  // namespace skyhook
