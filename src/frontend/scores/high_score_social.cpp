/*
 * Runs each leaderboard action inside the completion of a sign-in, so nothing is reported before
 * the player is authenticated. The public functions wrap their work in a lambda and hand it to
 * WhenAuthenticated, which holds the platform check for all of them. Results go to the log and not
 * back to the caller.
 */
#include "frontend/scores/high_score_social.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/leaderboard.h"

namespace skyhook::HighScoreSocial {
namespace {

// The texts are captured as copies, because the completion may run after the caller has returned.
Leaderboard::Completion LogOutcome(std::string onSuccess, std::string onFailure) {
  return [=](bool success) { Log::Info("{}", success ? onSuccess : onFailure); };
}

void ProcessAuthentication(bool success) { Log::Info("{}", success ? "Authenticated..." : "Failed to authenticate"); }

void WhenAuthenticated(std::function<void()> action) {
  // On other platforms the action is dropped without a log line.
  if (Application::RunningPlatform() != Platform::iOS) return;
  Leaderboard::Service().Authenticate([action = std::move(action)](bool success) {
    ProcessAuthentication(success);
    if (success) action();
  });
}

void DoReportScore(int score, const std::string& leaderboardid) {
  Leaderboard::Service().ReportScore(
      score, leaderboardid, LogOutcome(Format("Reported score {0} successfully", score), "Failed to report score"));
}

void DoReportProgress(const std::string& achievementID, double progressAmount) {
  const std::string reported = Format("Reported progress {0} in {1} successfully", progressAmount, achievementID);
  Leaderboard::Service().ReportProgress(achievementID, progressAmount,
                                        LogOutcome(reported, "Failed to report progress"));
}

}  // namespace

void AuthenticateOnly() {
  // The empty action leaves just the sign-in and its log line.
  WhenAuthenticated([] {});
}

void AuthenticateAndReportScore(int score, std::string leaderboardid) {
  // The id is copied into the lambda, since the parameter is gone once this function returns.
  WhenAuthenticated([=] { DoReportScore(score, leaderboardid); });
}

void AuthenticateAndReportProgress(std::string achievementID, double progressAmount) {
  WhenAuthenticated([=] { DoReportProgress(achievementID, progressAmount); });
}

}  // namespace skyhook::HighScoreSocial
