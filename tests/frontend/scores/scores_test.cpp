#include "engine/platform/leaderboard.h"
#include "engine/preferences/preferences.h"
#include "frontend/frontend_test.h"
#include "frontend/scores/global_high_score_entry.h"
#include "frontend/scores/high_score_local_chart.h"
#include "frontend/scores/high_score_social.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using ScoresTest = FrontendTest;

// Accepts each sign-in but scores for one board only, and calls back before returning, so the
// messages are there without running frames.
class WillingLeaderboard : public Leaderboard {
  void Authenticate(Completion done) override { done(true); }
  void ReportScore(int64_t, const std::string& board, Completion done) override { done(board == "emprescue1"); }
};

TEST_F(ScoresTest, AChartKeepsTheBestHundredInAscendingKeys) {
  HighScoreLocalChart chart("emprescue1", 1);
  for (const int score : {5, 9, 0, -3, 7}) chart.RecordThisScore(score, 1, "");
  // The default of -1 tells a stored 0 from a missing key. The best score lies under key 99 and
  // the next under 98, while GetScore counts from the best, so GetScore(1) is the 7.
  EXPECT_EQ(Preferences::GetInt("emprescue1-96", -1), 0);
  EXPECT_EQ(Preferences::GetInt("emprescue1-97"), 5);
  EXPECT_EQ(Preferences::GetInt("emprescue1-99"), 9);
  EXPECT_EQ(chart.GetScore(1), 7);

  for (int score = 100; score < 200; ++score) chart.RecordThisScore(score, 1, "");
  // The hundred scores from 100 to 199 fill the chart, so 99 is below the lowest and is dropped.
  chart.RecordThisScore(99, 1, "");
  HighScoreLocalChart reloaded("emprescue1", 1);
  EXPECT_EQ(reloaded.GetScore(0), 199);
  EXPECT_EQ(reloaded.GetScore(99), 100);
  EXPECT_EQ(reloaded.GetScore(100), 0);
  EXPECT_EQ(reloaded.GetScore(-1), 0);

  chart.ClearAll();
  EXPECT_EQ(HighScoreLocalChart("emprescue1", 1).GetScore(0), 0);
}

TEST_F(ScoresTest, ThePlatformsLeaderboardIsUsedOnlyOnIosAndOnlyAfterSigningIn) {
  // Not yet on iOS, so this must leave no message in the list below.
  HighScoreSocial::AuthenticateOnly();
  Launch("--platform iOS");
  HighScoreLocalChart chart("emprescue1", 1);
  // There is no service yet, so this score produces the failed sign-in, the first message.
  chart.RecordThisScore(11, 1, "");
  Leaderboard::SetService(std::make_unique<WillingLeaderboard>());
  chart.RecordThisScore(12, 1, "");
  HighScoreSocial::AuthenticateAndReportProgress("first", 50);
  EXPECT_THAT(TakeMessages(),
              ElementsAre("Failed to authenticate", "Authenticated...", "Reported score 12 successfully",
                          "Authenticated...", "Failed to report progress"));
}

TEST(GlobalHighScoreEntryTest, TheTextFormLeavesOutWhatIsEmpty) {
  EXPECT_EQ(GlobalHighScoreEntry("m", 1, 0, 0, "").GetWireRepresentation(), "Score:1");
  EXPECT_EQ(GlobalHighScoreEntry("m", 1234, 56.5f, 0, "id:7").GetWireRepresentation(),
            "Score:1234 | Time:56.5 | Extra:id:7");
  // This form, unlike the wire form, shows the wave even when it is 0, and rounds the time to one
  // decimal.
  EXPECT_EQ(GlobalHighScoreEntry("m", 5, 12.34f, 0, "x").ToString(),
            "[GlobalHighScoreEntry/Score:5/Time:12.3s/Wave:0/Extra:x]");
}

TEST(GlobalHighScoreEntryTest, AReplyGivesWhatCanBeReadOfIt) {
  // A later Score replaces an earlier one, and names are case-sensitive. Fields with a second
  // colon, an unreadable number or nan are skipped, and a score too large for an int gives 0.
  const char* const replies[][2] = {{"Score:12 | Time:3.5 | Wave:2 | Extra:a\nb | Comment:c",
                                     "Score:12 | Time:3.5 | Wave:2 | Extra:a\nb | Comment:c"},
                                    {"Extra:a:b | Score:5", "Score:5"},
                                    {"Score:1 |  | score:9 | Score:2 | Wave:x | Time:nan | ", "Score:2"},
                                    {"Score:99999999999", "Score:0"},
                                    {"", "Score:0"}};
  for (const auto& [reply, read] : replies) EXPECT_EQ(GlobalHighScoreEntry("m", reply).GetWireRepresentation(), read);
}

}  // namespace
}  // namespace skyhook
