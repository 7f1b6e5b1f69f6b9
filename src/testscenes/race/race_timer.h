#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// The clock of a race from the level's start to a `GoalTrigger`, and the button that starts it. The last time stays
/// for the rest of the run.
class RaceTimer : public Component {
 public:
  /// Puts the ship on the start, at rest. Without a ship there is no race.
  static void StartRace();
  static void StopRace() { RaceIsOn = false; }

  /// Does not count in the first half second, since the start may lie in the goal.
  static void EnteredGoal();

  static inline bool RaceIsOn = false;
  static inline float TimeElapsed = 0;  ///< seconds
  static inline std::string TimeString = "<none>";

 private:
  void OnStart() override { StopRace(); }
  void OnFrame() override;
  void OnGui() override;
};

/// Ends the race when anything enters the trigger on its object.
class GoalTrigger : public Component {
 public:
  void OnTriggerEnter(Collider&) override { RaceTimer::EnteredGoal(); }
};

}  // namespace skyhook
