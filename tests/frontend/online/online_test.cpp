/*
 * Runs the game's online features against a real server in a temporary folder, then against
 * servers that are absent, silent or talk nonsense. Connect launches the game with the server's
 * address, the game posts events and scores or fetches texts and best scores, and AwaitReplies
 * lets that traffic finish before a test looks. What was posted is read straight from the server's
 * SQLite file, and what is to be fetched is written into the same folder.
 */
#include <sqlite3.h>

#include "engine/platform/device.h"
#include "engine/preferences/preferences.h"
#include "framework/product/build_date.h"
#include "frontend/frontend_test.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/online/app_event_identifier.h"
#include "frontend/online/motd_strings.h"
#include "frontend/scores/global_high_score_table.h"
#include "frontend/scores/high_score_local_chart.h"
#include "support/peer.h"
#include "support/running_server.h"

namespace skyhook {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr std::string_view kOfflineMessage = "Skyhook leaves no employee behind.";

// Asking is also what starts the request, so tests call this once, run frames and call again. It
// is empty while no reply has come and after a failed request.
std::optional<GlobalHighScoreEntry> BestOf(const std::string& mode) {
  return GlobalHighScoreTable::GetGlobalHighScore({mode, 0, 0, 0, ""});
}

/// The real game against the real server.
class OnlineTest : public FrontendTest {
 protected:
  void Connect(const std::string& options = "") { Launch(options + " --server " + server_.Url()); }

  void AwaitReplies() {
    Http::WaitForReplies(10s);
    // The replies have arrived by now, but the game needs frames to act on them.
    RunFrames(2);
  }

  /// The five fields of each report in one of the server's tables, joined by blanks.
  std::vector<std::string> Stored(std::string_view table) const {
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through the void pointer. Returning 0 asks for the next row.
    const auto addRow = [](void* rows, int count, char** fields, char**) {
      static_cast<std::vector<std::string>*>(rows)->push_back(Join({fields, fields + count}, " "));
      return 0;
    };
    const std::string query = fmt::format("SELECT gameid, platform, builddate, userid, appevent FROM {}", table);
    std::vector<std::string> rows;
    sqlite3* database = nullptr;
    sqlite3_open((folder_.Path() / "skyhook.sqlite").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, query.c_str(), addRow, &rows, nullptr), SQLITE_OK);
    sqlite3_close(database);
    return rows;
  }

  void Publish(const std::string& file, std::string_view text) const { WriteFile(folder_.Path() / file, text); }

 private:
  // The order matters: the folder is made before the server that works in it, and is destroyed
  // after it.
  TemporaryFolder folder_;
  RunningServer server_{folder_.Path()};
};

TEST_F(OnlineTest, ALaunchSendsTwoEventsWithTheirFiveFields) {
  Connect("--flavour tv --platform Android");
  // Marks the tutorial as done, so that the opening scene does not branch off into it.
  Preferences::SetInt("FTUE_Done_20190721", 1);
  Open("zeroscene");
  // This must add no row: the expectation below allows just the launch and the device report.
  AppEventHelper::MissionFailed("", 1, 1, 1, "");
  AwaitReplies();
  const std::string sender = fmt::format("skyhooktv Android(1280x720x96) {} {} ", BuildDate::s_BuildDate,
                                         Preferences::GetString("AppEventIdentifier2"));
  // The two requests may reach the server in either order.
  EXPECT_THAT(Stored("events"),
              UnorderedElementsAre(
                  sender + "AppLaunched/launch:1/misspass:0/missfail:0/skyhook:0/critmass:0/combat:0/lander2d:0",
                  testing::AllOf(StartsWith(sender + "DeviceSpecifications/"), HasSubstr("/deviceType:Handheld"))));
}

TEST_F(OnlineTest, TheDeviceIsReportedOnceTheOpeningWindowHasToldTheGraphicsCard) {
  Connect();
  std::promise<Device::GraphicsFacts> card;
  Device::SetGraphics(card.get_future().share());
  // The report is asked for while the promise is still open, so the table has to stay empty until
  // the card is set.
  AppEventHelper::ReportDeviceSpecifications();
  AwaitReplies();
  EXPECT_THAT(Stored("events"), testing::IsEmpty());

  card.set_value({.name = "Test Card"});
  // These frames let the waiting report notice the card and send its request; only then is there a
  // reply to await.
  RunFrames(2);
  AwaitReplies();
  EXPECT_THAT(Stored("events"), ElementsAre(testing::AllOf(HasSubstr(" DeviceSpecifications/"),
                                                           HasSubstr("/graphicsDeviceName:Test Card"))));
}

TEST_F(OnlineTest, AReportedScoreComesBackAsTheBestOfItsModeAlone) {
  Connect();
  // Both modes are fetched beforehand, so that the test can tell a dropped result from one that
  // was not there.
  RunUntil([] { return BestOf("Level One") && BestOf("other"); });
  EXPECT_EQ(BestOf("Level One")->Score, 0);

  // Recording in the local chart also reports to the server. The ampersand and the line break
  // check that the text survives the journey.
  HighScoreLocalChart("Level One", 1).RecordThisScore(1234, 56.5f, "Two & a\nhalf");
  Open("credits");  // the report outlives its scene
  AwaitReplies();
  // The report has dropped the best held for this mode, and this very call asks for it again. The
  // other mode keeps its own.
  EXPECT_FALSE(BestOf("Level One"));
  EXPECT_TRUE(BestOf("other"));
  RunUntil([] { return BestOf("Level One").has_value(); });
  EXPECT_EQ(BestOf("Level One")->GetWireRepresentation(), "Score:1234 | Time:56.5 | Extra:Two & a\nhalf");
  EXPECT_THAT(Stored("scores"), ElementsAre(StartsWith("game.skyhook-Level_One Linux(")));
}

TEST_F(OnlineTest, TheEditorAsksButPostsNothing) {
  Connect("--editor");
  AppEventHelper::LogEventSimple("Hello");
  GlobalHighScoreTable::ReportScore({"mode", 5, 0, 0, ""});
  // An answer shows that the server can be reached, so the empty tables below mean that nothing
  // was posted.
  RunUntil([] { return BestOf("mode").has_value(); });
  AwaitReplies();
  EXPECT_THAT(Stored("events"), ElementsAre());
  EXPECT_THAT(Stored("scores"), ElementsAre());
  EXPECT_THAT(TakeMessages(), testing::Contains("WWW Ok!: "));
}

TEST_F(OnlineTest, TheMessagesAreFetchedOnceAndTakeTurnsButAWebPageIsAskedForAgain) {
  // Only one message comes out of this: the comment, the short "Hi" and the empty line are
  // dropped, and the bar becomes a line break.
  Publish("motd.txt", "; a comment\nHi\nHello|world\n\n");
  Publish("skyhook.txt", "<html>Sign in to this network</html>");
  Publish("android.txt", "Not for a desktop");
  Connect();
  Drive("load mainmenu3");
  AwaitReplies();
  EXPECT_THAT(MOTDStrings::motd(), ElementsAre("Hello\nworld"));

  // The web page did not count as an answer, so the next visit to the menu asks for this file
  // again, while motd.txt is not added twice.
  Publish("skyhook.txt", "Second news");
  Drive("load mainmenu3");
  AwaitReplies();
  EXPECT_THAT(MOTDStrings::motd(), ElementsAre("Hello\nworld", "Second news"));
  EXPECT_TRUE(Shows("Hello"));
  RunSeconds(5);
  EXPECT_TRUE(Shows("Second news"));
}

using BadServerTest = FrontendTest;

TEST_F(BadServerTest, WithoutAServerTheOfflineMessagesShowOnce) {
  Launch("--platform Android");
  Open("mainmenu3");
  EXPECT_TRUE(Shows(kOfflineMessage));
  EXPECT_EQ(std::ranges::count(MOTDStrings::motd(), MOTDStrings::motd().front()), 1);
}

TEST_F(BadServerTest, AServerThatIsDownLeavesTheOfflineMessagesAndNoBest) {
  // The temporary Peer is gone at the end of this statement, which leaves an address where nobody
  // listens.
  const std::string closedPort = Peer().Url();
  Launch("--server " + closedPort);
  // Starts the request whose failure is checked at the end.
  BestOf("mode");
  Open("mainmenu3");
  EXPECT_TRUE(Shows(kOfflineMessage));
  EXPECT_FALSE(BestOf("mode"));
}

TEST_F(BadServerTest, TheMenusWorkWhileTheServerSaysNothing) {
  const Peer silent;
  Launch("--server " + silent.Url());
  AppEventHelper::ApplicationLaunched();
  BestOf("mode");
  Open("mainmenu3");
  Press("OPTIONS");
  EXPECT_EQ(Scenes::ActiveName(), "options");
  EXPECT_FALSE(MOTDStrings::ReadyForDisplay()) << "a frame has waited for the request to fail";
  // Quitting has to work with the requests still unanswered.
  Quit();
}

TEST_F(BadServerTest, GarbageIsHarmlessAndAHugeBodyCountsAsAFailure) {
  const Peer peer;
  Launch("--server " + peer.Url());
  // The text contains a zero byte, so its length of 17 is given; without it the string would end
  // after two bytes.
  const std::string garbage = std::string("\xff\xfe\0 | ::: | \x80{0}\n", 17) + std::string(5000, 'x');
  // Starts with a readable score, so an empty result can only come from the size of the body.
  const std::string huge = "Score:5 | " + std::string(500'000, '\n');
  const auto answer = [&](const std::string& body) {
    // The request has to reach the peer before it can be answered, and the frames afterwards let
    // the game take in the reply.
    RunFrames(3);
    peer.Answer("200 OK", body);
    RunFrames(3);
  };

  BestOf("garbled");
  answer(garbage);
  // Unreadable text is still a reply and gives a score of 0, whereas the huge body below gives no
  // entry.
  EXPECT_EQ(BestOf("garbled").value().Score, 0);
  BestOf("huge");
  answer(huge);
  EXPECT_FALSE(BestOf("huge"));

  Drive("load mainmenu3");
  answer(garbage);
  answer(huge);
  EXPECT_THAT(MOTDStrings::motd(), ElementsAre(StartsWith("\xff\xfe")));
}

using UserIdTest = FrontendTest;

TEST_F(UserIdTest, ItIsKeptUnlessItIsTooShortToTellInstallsApart) {
  const std::string id = AppEventIdentifier::MyGUID();
  Launch();
  EXPECT_EQ(AppEventIdentifier::MyGUID(), id);

  Preferences::SetString("AppEventIdentifier2", "0123456789");
  EXPECT_EQ(AppEventIdentifier::MyGUID().size(), 36u);
  // The short id is passed over but not overwritten.
  EXPECT_EQ(Preferences::GetString("AppEventIdentifier2"), "0123456789");
}

}  // namespace
}  // namespace skyhook
