#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

class CMWaveResults;
class Escape;

namespace CMFailureReasons {

inline constexpr const char* s_OutOfBounds = "OUT OF BOUNDS!";
inline constexpr const char* s_PlayerCrashed = "PLAYER CRASHED!";
inline constexpr const char* s_PayloadCrashed = "PAYLOAD CRASHED!";

}  // namespace CMFailureReasons

/// One attempt at `CMGlobals::LevelChoice`: it has the level built, sets up rocket and camera, runs the tour, and then
/// watches for the delivery or a crash.
class criticalmass_playing : public Component {
 public:
  Ref<Escape> esc;

  /// The results, which end the attempt.
  Ref<CMWaveResults> cmwr;

 private:
  void OnCreate() override;
  void OnStart() override { Run(Begin()); }
  void OnFrame() override;

  Routine Begin();
  void OpenAttempt();
  void ShowError(std::string detail);
  void SetUpPlay();

  void UpdateCheckForPlayerDamage();
  void UpdateCheckForPayloadDamage();
  void WaveSuccessfullyCompleted();
  void WaveFailed(const std::string& caption);

  /// Counts the successes of this run, so that their captions take turns.
  static inline size_t reasonRover_ = 0;
};

}  // namespace skyhook
