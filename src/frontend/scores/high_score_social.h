#pragma once

#include <string>

/// The platform's own leaderboard. Each call signs the player in first, and does nothing anywhere but on iOS. Failures
/// are only logged.
namespace skyhook::HighScoreSocial {

void AuthenticateOnly();
void AuthenticateAndReportScore(int score, std::string leaderboardid);
void AuthenticateAndReportProgress(std::string achievementID, double progressAmount);

/// Gets no further than signing in: the game shows no board of the platform's.
inline void AuthenticateAndShowLeaderboardUI(const std::string& /*leaderboardid*/) { AuthenticateOnly(); }

}  // namespace skyhook::HighScoreSocial
