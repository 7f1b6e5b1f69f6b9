#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A hidden spot at the top right of the options screen. Tapped often and quickly enough, it erases all progress.
class resetall : public Component {
 public:
  /// Emitted after everything has been erased, for Critical Mass to forget the progress that it holds.
  static inline Signal<> onReset;

  static void DoResetAll();

 private:
  static constexpr int RESET_COUNTER_APPEARS = 16;

  /// The last count that the warning shows; one more tap resets.
  static constexpr int RESET_COUNTER_REQUIRED = 32;

  void OnStart() override { Run(ForgetOldTaps()); }
  void OnFrame() override;
  void OnGui() override;

  Routine ForgetOldTaps();

  int taps_ = 0;
};

}  // namespace skyhook
