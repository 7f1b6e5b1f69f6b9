/*
 * Sends real requests to a local peer whose answers the test scripts, and checks what the game
 * sees of them. A request starts at once and runs beside the frames, but its reply changes only
 * when a frame runs, so a test must run frames before it reads a result. Await does this and
 * returns a copy of the finished reply.
 */
#include "engine/platform/http.h"

#include <fmt/core.h>

#include "support/game_test.h"
#include "support/peer.h"

namespace skyhook {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HttpTest : public GameTest {
 protected:
  // Keeps requests to the local peer from going through a proxy set in the environment.
  HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

  HttpReply Await(const Http::Reply& reply) {
    RunUntil([&] { return reply->done; });
    return *reply;
  }

  Peer peer_;
};

TEST_F(HttpTest, FramesRunOnWhileTheServerThinksAndTheReplyArrivesWithAFrame) {
  const Http::Reply reply = Http::Get(peer_.Url() + "best?id=" + Http::Escape("a b/é"));
  RunFrames(3);
  // Escaping works on UTF-8 bytes, so é becomes two codes, and the slash is escaped as well.
  EXPECT_THAT(peer_.Answer("200 OK", "hello"), StartsWith("GET /best?id=a%20b%2F%C3%A9 "));
  Http::WaitForReplies(10s);
  // The transfer is over, but the reply stays untouched until the next frame delivers it.
  EXPECT_FALSE(reply->done);
  RunFrames(1);
  EXPECT_TRUE(reply->Succeeded());
  EXPECT_EQ(reply->text, "hello");
}

TEST_F(HttpTest, PostSendsItsFormInOrderEvenWhenNobodyKeepsTheReply) {
  // The keys are out of alphabetical order, so a form that sorted them would fail. The value holds
  // the characters that separate a form's fields.
  Http::Post(peer_.Url() + "log", {{"z", "1&2=3+4"}, {"a", ""}});
  const std::string request = peer_.Answer("200 OK", "");
  EXPECT_THAT(request, StartsWith("POST /log "));
  EXPECT_THAT(request, HasSubstr("application/x-www-form-urlencoded"));
  EXPECT_THAT(request, EndsWith("\r\n\r\nz=1%262%3D3%2B4&a="));
}

TEST_F(HttpTest, BadAnswersGiveAnErrorAndNoText) {
  // The limit is inclusive: a body of this size arrives whole, and one byte more is an error.
  const std::string largest(Http::kMaxReplyBytes, 'x');
  const struct {
    std::string status, body, error;
  } cases[] = {{"404 Not Found", "sorry", "404"},
               {"200 OK", largest + 'x', "too large"},
               {"200 OK\r\nContent-Length: 100", "cut short", "partial"},
               {"302 Found\r\nLocation: file:///etc/passwd", "", "protocol"}};
  for (const auto& [status, body, error] : cases) {
    const Http::Reply reply = Http::Get(peer_.Url());
    peer_.Answer(status, body);
    EXPECT_THAT(Await(reply).error, HasSubstr(error));
    EXPECT_EQ(reply->text, "");
  }

  const Http::Reply reply = Http::Get(peer_.Url());
  peer_.Answer("200 OK", largest);
  EXPECT_EQ(Await(reply).text.size(), largest.size());
}

TEST_F(HttpTest, SilentServerRunsIntoTheTimeLimit) {
  EXPECT_THAT(Await(Http::Get(peer_.Url(), 50ms)).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, QuittingAbandonsARequestThatWouldNeverEnd) {
  // The time limit is far too long to help, so quitting itself has to end the request.
  const Http::Reply reply = Http::Get(peer_.Url(), 24h);
  RunFrames(1);
  Quit();
  EXPECT_FALSE(reply->Succeeded());
}

TEST_F(HttpTest, AnythingButAWebAddressFailsAtOnce) {
  for (const char* url : {"", "logscore", "file:///etc/passwd", "ftp://127.0.0.1/", "http://127.0.0.1/\r\nX: y"}) {
    const Http::Reply reply = Http::Get(url);
    // No frame has run here: a refused address gives a reply that is done on return.
    EXPECT_TRUE(reply->done && !reply->Succeeded()) << url;
  }
}

}  // namespace
}  // namespace skyhook
