/*
 * Runs the real score server on a temporary folder and talks to it over HTTP. Get and Post send a
 * request and pass the pending reply to Await, which turns it into a plain result. Most tests
 * store something through /logscore and read it back through /getbestx or /getallum, so they check
 * what was kept as well as what was answered.
 */
#include "engine/platform/http.h"
#include "support/game_test.h"
#include "support/programs.h"
#include "support/running_server.h"

namespace skyhook {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerTest : public GameTest {
 protected:
  static Http::Form Report(const std::string& gameId, const std::string& text) {
    // The position of the fields matters: the malformed case below removes the second one, the
    // platform.
    return {{"gameid", gameId}, {"platform", "Linux"}, {"builddate", "today"}, {"userid", "me"}, {"appevent", text}};
  }

  static HttpReply Await(const Http::Reply& reply) {
    // Waiting alone does not fill in the reply; it has to be delivered before it is read.
    Http::WaitForReplies(Http::kTimeLimit);
    Http::DeliverReplies();
    return *reply;
  }

  HttpReply Get(const std::string& path) { return Await(Http::Get(server->Url() + path)); }
  HttpReply Post(const std::string& path, const Http::Form& form) {
    return Await(Http::Post(server->Url() + path, form));
  }
  // Escaped because the ids in these tests contain quotes, spaces and angle brackets.
  std::string Best(const std::string& gameId) { return Get("/getbestx?gameid=" + Http::Escape(gameId)).text; }

  TemporaryFolder data;
  // Optional, so that a test can replace the server while `data` stays. Being declared after
  // `data`, it is also destroyed first.
  std::optional<RunningServer> server{data.Path()};
};

TEST_F(ServerTest, TheBestAcknowledgedScoreSurvivesAKill) {
  const std::string best = "Score:100 | Time:5.5 | Extra:two\nlines";
  // The last record ties with the best at 100 and must not replace it: the earlier one stays.
  for (const std::string& record : {std::string("Score:99"), best, std::string("Score:100 | Extra:later")}) {
    EXPECT_TRUE(Post("/logscore", Report("game-one", record)).Succeeded());
  }
  EXPECT_TRUE(Post("/logscore", Report("game-two", "Score:500")).Succeeded());
  // An event is not a score, even if its text looks like one.
  EXPECT_TRUE(Post("/logevent", Report("game-one", "Score:900")).Succeeded());
  // Ends the running server and starts another on the same folder, so the answers below come from
  // what was on disk.
  server.emplace(data.Path());
  EXPECT_EQ(Best("game-one"), best);
  const HttpReply none = Get("/getbestx?gameid=game-three");
  EXPECT_TRUE(none.Succeeded() && none.text.empty());
}

TEST_F(ServerTest, AMalformedRequestIsRefusedAndStoresNothing) {
  Http::Form incomplete = Report("game", "Score:5");
  incomplete.erase(incomplete.begin() + 1);
  // In turn: no platform, an empty id, a score of zero, trailing letters, a number too large for
  // 32 bits, and no score at all.
  for (const Http::Form& form :
       {incomplete, Report("", "Score:5"), Report("game", "Score:0"), Report("game", "Score:5x"),
        Report("game", "Score:99999999999"), Report("game", "Time:3")}) {
    EXPECT_THAT(Post("/logscore", form).error, HasSubstr("400"));
  }
  EXPECT_THAT(Post("/logevent", incomplete).error, HasSubstr("400"));
  EXPECT_THAT(Get("/getbestx").error, HasSubstr("400"));
  EXPECT_FALSE(Post("/logscore", Report("game", "Score:5 | Extra:" + std::string(100000, 'x'))).Succeeded());
  EXPECT_THAT(Get("/getallum").text, HasSubstr("Nobody has scored"));
}

TEST_F(ServerTest, HostileTextStaysText) {
  // The id is returned unchanged as data, while the HTML page must not contain its tags as markup.
  const std::string gameId = "x'); DROP TABLE scores; -- <b>";
  EXPECT_TRUE(Post("/logscore", Report(gameId, "Score:7 | Extra:<script>")).Succeeded());
  EXPECT_EQ(Best(gameId), "Score:7 | Extra:<script>");
  EXPECT_EQ(Best("' OR ''='"), "");
  EXPECT_THAT(Get("/getallum").text,
              testing::AllOf(HasSubstr("Score:7"), Not(HasSubstr("<script>")), Not(HasSubstr("<b>"))));
}

TEST_F(ServerTest, OnlyTheNamedMessageFilesAreServed) {
  WriteFile(data.Path() / "motd.txt", "Hello");
  WriteFile(data.Path() / "secret.txt", "Hush");
  EXPECT_EQ(Get("/motd.txt").text, "Hello");
  // secret.txt does exist in the folder and is still refused, both by name and by way of the
  // permitted motd.txt with escaped slashes.
  for (const char* path : {"/ios.txt", "/secret.txt", "/skyhook.sqlite", "/motd.txt%2F..%2Fsecret.txt"}) {
    EXPECT_THAT(Get(path).error, HasSubstr("404")) << path;
  }
}

TEST_F(ServerTest, APortInUseIsAClearError) {
  // The fixture's own server already holds this port.
  const ProgramRun second = RunProgram("skyhook-server", fmt::format("--port {} --data .", server->Port()));
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.log, HasSubstr("cannot listen"));
}

}  // namespace
}  // namespace skyhook
