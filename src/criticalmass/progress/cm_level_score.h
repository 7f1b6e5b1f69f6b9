#pragma once

#include <string>

namespace skyhook {

/// What a level can earn. Each award is worth one star.
enum class CMStarAwardType { COMPLETION, NO_BUMP_PLAYER, NO_BUMP_PAYLOAD, MAXIMUM };

/// What the player has achieved on one level in one world.
struct CMLevelScore {
  static void JsonMembers(auto member) {
    member("Completed", &CMLevelScore::Completed);
    member("NoBumpPlayer", &CMLevelScore::NoBumpPlayer);
    member("NoBumpPayload", &CMLevelScore::NoBumpPayload);
    member("LastTime", &CMLevelScore::LastTime);
    member("BestTime", &CMLevelScore::BestTime);
    member("Attempts", &CMLevelScore::Attempts);
    member("Completions", &CMLevelScore::Completions);
  }

  /// As in "12.50s".
  static std::string TimeFormatter(float seconds);

  void AttemptThisLevel() { ++Attempts; }
  void SetCompleted();

  /// Whether the completion award is earned. A level that was completed without being flown has no time, and no star.
  bool ShowCompletionFlag() const { return Completed && BestTime > 0; }
  int GetStarCount() const { return ShowCompletionFlag() + NoBumpPlayer + NoBumpPayload; }
  std::string ToString() const;

  bool Completed = false;
  bool NoBumpPlayer = false;
  bool NoBumpPayload = false;

  // In seconds; 0 while there is none.
  float LastTime = 0;
  float BestTime = 0;

  int Attempts = 0;
  int Completions = 0;
};

}  // namespace skyhook
