/*
 * Reads the global high score in two ways, every frame from what the client already holds and on a
 * click through a callback, and reports random results on another click. Reports and reads share
 * one mode id, so a reported score can come back in either text. The buttons must be set before
 * `OnStart`, which dereferences them to connect their handlers.
 */
#include "testscenes/scores/test_global_high_score_table.h"

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/platform/browser.h"
#include "frontend/scores/global_high_score_table.h"

namespace skyhook {
namespace {

// Just the mode id says which chart is meant; the other fields stay zero or empty because nothing
// is reported here.
GlobalHighScoreEntry Query() { return {TestGlobalHighScoreTable::TestModeID, 0, 0, 0, ""}; }

// No value means that no answer is there yet, while a score of 0 stands for an empty chart.
std::string DescribeCached(const std::optional<GlobalHighScoreEntry>& best) {
  if (!best) return "Querying Global High Score...";
  return best->Score == 0 ? "No global high score yet!" : "Global High Score:\n" + best->ToString();
}

// The score is shown even when it is 0. A time of 0 or an empty extra drops its line.
std::string DescribeReply(const GlobalHighScoreEntry& best) {
  std::string text = Format("Global High Score:{0}", best.Score);
  if (best.Time != 0) text += Format("\nGlobal High Time:{0}", best.Time);
  if (!best.Extra.empty()) text += "\nGlobal High Extra:" + best.Extra;
  return text;
}

}  // namespace

void TestGlobalHighScoreTable::Describe(Fields<TestGlobalHighScoreTable>& fields) {
  fields.Add("TextReportedScore", &TestGlobalHighScoreTable::TextReportedScore);
  fields.Add("TextScoreOnDemand", &TestGlobalHighScoreTable::TextScoreOnDemand);
  fields.Add("TextScoreAutomatic", &TestGlobalHighScoreTable::TextScoreAutomatic);
  fields.Add("reportButton", &TestGlobalHighScoreTable::reportButton_);
  fields.Add("checkButton", &TestGlobalHighScoreTable::checkButton_);
  fields.Add("visitButton", &TestGlobalHighScoreTable::visitButton_);
}

void TestGlobalHighScoreTable::OnStart() {
  OnClick(*reportButton_, &TestGlobalHighScoreTable::CreateRandomHighScore);
  OnClick(*checkButton_, &TestGlobalHighScoreTable::CheckGlobalHighScore);
  OnClick(*visitButton_, &TestGlobalHighScoreTable::VisitAllScoresWebpage);
}

// Wraps the member pointer in a lambda that calls it on this component, since a click brings no
// object with it.
void TestGlobalHighScoreTable::OnClick(Button& button, void (TestGlobalHighScoreTable::*action)()) {
  button.onClick.Connect(*this, [this, action] { (this->*action)(); });
}

void TestGlobalHighScoreTable::OnFrame() {
  TextScoreAutomatic->text = DescribeCached(GlobalHighScoreTable::GetGlobalHighScore(Query()));
}

void TestGlobalHighScoreTable::CreateRandomHighScore() {
  const int score = Random::Int(1, 50);
  const float time = Random::Float(10, 200);
  const int wave = Random::Int(1, 10);
  // Shows what was sent, before any answer, so it does not prove that the score was accepted.
  TextReportedScore->text = Format("Reported:{0}", score);
  GlobalHighScoreTable::ReportScore({TestModeID, score, time, wave, "This is extra information!"});
}

void TestGlobalHighScoreTable::CheckGlobalHighScore() {
  // The reply may come when the scene is gone.
  GlobalHighScoreTable::SimpleUpdateGlobalHighScore(Query(), [shown = TextScoreOnDemand](const auto& best) {
    // The lambda holds the text itself and not `this`, so it needs nothing from the component when
    // it tests whether there is still a text to write to.
    if (shown) shown->text = DescribeReply(best);
  });
}

void TestGlobalHighScoreTable::VisitAllScoresWebpage() {
  Browser::OpenUrl(GlobalHighScoreTable::GetAllScoresURL() + "?r=1&k=1");
}

}  // namespace skyhook
