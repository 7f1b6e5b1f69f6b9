#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// Tries out the global high-score service, under a mode of its own so that no real chart is touched.
class TestGlobalHighScoreTable : public Component {
 public:
  static constexpr const char* TestModeID = "TestGlobalHighScoreTable";

  static void Describe(Fields<TestGlobalHighScoreTable>& fields);

  void CreateRandomHighScore();
  void CheckGlobalHighScore();
  void VisitAllScoresWebpage();

  Ref<Text> TextReportedScore;
  Ref<Text> TextScoreOnDemand;
  /// Follows the client's cache in every frame.
  Ref<Text> TextScoreAutomatic;

 private:
  void OnStart() override;
  void OnFrame() override;

  void OnClick(Button& button, void (TestGlobalHighScoreTable::*action)());

  Ref<Button> reportButton_;
  Ref<Button> checkButton_;
  Ref<Button> visitButton_;
};

}  // namespace skyhook
