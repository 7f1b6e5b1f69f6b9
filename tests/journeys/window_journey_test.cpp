#include "support/desktop_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The test cannot see the screen, and a frame may take any time. So it finds out from the profile which screen is
/// listening, by repeating a key that does no harm on the way there, and only then presses Escape, once.
class WindowJourney : public DesktopTest {
 protected:
  static bool TapUntil(const std::string& key, const std::function<bool()>& done) {
    return Eventually([&] {
      TapKey(key);
      return done();
    });
  }

  /// Moves a menu's cursor, which is stored under `key`, off its first row.
  bool MenuAnswers(const std::string& key) const {
    return TapUntil(
        "Down", [&] { return testing::Value(Read("profile/preferences"), testing::ContainsRegex(key + "\t[1-9]")); });
  }
};

TEST_F(WindowJourney, AFirstLaunchLeavesTheTutorialAndQuitsFromTheMainMenu) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  StartGame(ProgramFolder() / "skyhook", "SDL_AUDIODRIVER=dummy");
  ASSERT_NO_FATAL_FAILURE(Xdotool("mousemove --window %1 320 5"));
  ASSERT_TRUE(Eventually([&] { return ProfileHolds("FTUE_Done"); })) << Read("log");

  TapKey("Escape");
  ASSERT_TRUE(TapUntil("q", [&] { return ProfileHolds("HighLevelGameModeType\t1"); })) << Read("log");
  ASSERT_TRUE(MenuAnswers("CMLevelChooserCursor")) << Read("log");

  TapKey("Escape");
  ASSERT_TRUE(MenuAnswers("Mainmenu3LastChoice")) << Read("log");

  TapKey("Escape");
  ASSERT_TRUE(TapUntil("y", [&] { return Game().HasEnded(); })) << Read("log");
  EXPECT_EQ(Game().Wait(), 0);
  EXPECT_TRUE(ProfileHolds("FTUE1")) << "the attempt at the tutorial is on record";
  EXPECT_THAT(Read("log"), Not(HasSubstr("error: ")));

  const ProgramRun second =
      RunDriver("--profile " + In("profile").string(), "until text STATUS REPORT\ncell Statistics/AppLaunchCounter\n");
  EXPECT_THAT(second.answers, testing::ElementsAre("true", "\"2\"")) << second.log;
}

}  // namespace
}  // namespace skyhook
