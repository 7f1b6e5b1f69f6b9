/*
 * Declares a screen whose two lessons can be started without an instance, as both starters are
 * static.
 */
#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Offers the two lessons.
class criticalmass_tutorial : public Component {
 public:
  static void DoThrottleTutorial();
  static void DoSteeringTutorial();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;
};

}  // namespace skyhook
