/*
 * Exercises the panels that lie over other scenes: the pause overlay, the statistics ticker, the
 * social buttons and the playfield warning. Settings, totals and cells are filled in first, then
 * the panel is opened, and the tests check its texts and its effect on sound, clock and browser.
 */
#include "cubby/cbm.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/browser.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "frontend/frontend_test.h"
#include "frontend/panels/mainmenu_statistics_tracker.h"
#include "frontend/panels/social_panel.h"

namespace skyhook {
namespace {

using testing::ElementsAre;

class PanelsTest : public FrontendTest {
 protected:
  void OpenPausedGame() {
    OpenScene("- components: [ResumeGameButton: {EnableFlipControlsButton: true}]", "some_playing");
    EXPECT_FALSE(Shows("RESUME GAME"));
    // The overlay appears once time stands still, which is why its text is absent before this and
    // needs frames afterwards.
    Clock::SetTimeScale(0);
    RunFrames();
  }

  // Object names are put into lower case before the search, so the clip has to be given in lower
  // case too.
  static bool Sounds(std::string_view clip) {
    return std::ranges::any_of(FindComponents<AudioSource>(), [&](const AudioSource* source) {
      return source->IsPlaying() && Contains(ToLower(source->Object().Name()), clip);
    });
  }
};

TEST_F(PanelsTest, ThePauseOverlayChangesSoundAndControlsAndResumes) {
  Launch("--flavour touch");
  SETTINGS::Select1Engine();
  // Music starts switched off, so the one press on BGM has to make it audible.
  SETTINGS::SetBGMValue(0);
  OpenPausedGame();
  Press("BGM");
  EXPECT_TRUE(Sounds("playing"));
  Press("SWAP SLIDER: NO");
  EXPECT_TRUE(SETTINGS::SwapControlsBottomSlider());
  Press("RESUME GAME");
  EXPECT_FALSE(Clock::IsPaused());
}

TEST_F(PanelsTest, OnATelevisionThePauseOverlayOnlyResumes) {
  Launch("--flavour tv");
  OpenPausedGame();
  // The full list of texts is compared, so the controls button has to be missing although the
  // scene enables it.
  EXPECT_EQ(Drive("texts"), R"(["RESUME GAME"])");
  Pad("b");
  EXPECT_FALSE(Clock::IsPaused());
}

TEST_F(PanelsTest, TheTickerTakesTurnsBetweenTheRescuedAndTheLost) {
  Statistics::SetTotalRescueesRescued(41);
  Statistics::SetTotalDeaths(7);
  const auto& ticker = mainmenuStatisticsTracker::Create([] { return Rect{0, 0, 100, 100}; });
  RunSeconds(1);
  // The looks fall at about 1, 4.4 and 7.8 seconds, each within a different turn and at full
  // opacity, clear of the fades.
  for (const char* total : {"41", "7", "41"}) {
    EXPECT_TRUE(Shows(total));
    EXPECT_EQ(ticker.alpha, 1);
    RunSeconds(3.4f);
  }
}

TEST_F(PanelsTest, TheSocialPanelOpensThePlatformsPagesButNoneWithoutAnAddress) {
  AddData("OnlineSettings.asset.yaml",
          "{type: OnlineSettings, androidStore: 'https://a.test/', website: 'https://w.test/', facebook: "
          "'https://f.test/'}");
  Launch("--flavour touch --size 720x1280 --platform Android");
  std::vector<std::string> opened;
  // Collects the addresses instead of opening a real browser.
  Browser::SetLauncher([&](const std::string& url) { opened.push_back(url); });
  social_panel::Load(/*stackButtonsInPortrait=*/true);
  RunFrames(2);
  Press("OTHER GAMES!");
  Click({50, 1130});
  Click({170, 1130});
  // On Android the store address is preferred to the website. Of the two clicks one opens its
  // page, and the other has no address and leaves a message.
  EXPECT_THAT(opened, ElementsAre("https://a.test/", "https://f.test/"));
  EXPECT_THAT(TakeMessages(), testing::Contains(testing::HasSubstr("no address")));
}

TEST_F(PanelsTest, ThePlayfieldWarningStartsHiddenAndFollowsItsCells) {
  // The cells are set before the scene opens, as if left over from an earlier game; opening it
  // must not show them.
  CBM::SharedUI::EnableCanvas().SetbValue(true);
  CBM::SharedUI::TextWarning1().SetValue("TURN BACK 5");
  Open("shared_ui");
  EXPECT_FALSE(Shows("TURN BACK"));
  CBM::SharedUI::TextWarning1().SetValue("TURN BACK 4");
  CBM::SharedUI::EnableCanvas().SetbValue(true);
  RunFrames();
  EXPECT_TRUE(Shows("TURN BACK 4"));
}

}  // namespace
}  // namespace skyhook
