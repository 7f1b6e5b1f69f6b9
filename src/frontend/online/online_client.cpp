/*
 * Sends reports and fetches text on behalf of the components derived from it. Both kinds of
 * request end in `Await`, a routine that looks at the reply once a frame and then hands it to a
 * callback. Success and failure arrive by that same path, so the callback has to tell them apart.
 */
#include "frontend/online/online_client.h"

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "framework/product/build_date.h"
#include "frontend/online/app_event_identifier.h"

namespace skyhook {
namespace {

/// Far more than a score or a day's news takes, and little enough to be parsed within a frame.
constexpr size_t kLongestReplyBytes = 32 * 1024;

std::string DescribePlatform() {
  return Format("{0}({1}x{2}x{3})", Application::RunningPlatform(), Screen::Width(), Screen::Height(), Screen::Dpi());
}

}  // namespace

void OnlineClient::PostReport(std::string url, std::string gameId, std::string text, std::function<void()> done) {
  const Http::Form form = {{"gameid", std::move(gameId)},
                           {"platform", DescribePlatform()},
                           {"builddate", BuildDate::s_BuildDate},
                           {"userid", AppEventIdentifier::MyGUID()},
                           {"appevent", std::move(text)}};
  if (Application::IsEditor()) return;
  Run(Await(Http::Post(url, form), [done = std::move(done)](const HttpReply&) {
    if (done) done();
  }));
}

void OnlineClient::Fetch(const std::string& url, std::function<void(const HttpReply&)> done) {
  Run(Await(Http::Get(url), std::move(done)));
}

Routine OnlineClient::Await(Http::Reply reply, std::function<void(const HttpReply&)> done) {
  // Waits before it looks, so the callback never runs inside the call that made the request, even
  // if the reply is there at once.
  do co_await NextFrame();
  while (!reply->done);
  const HttpReply oversized{.done = true, .error = "the reply is too long"};
  // A reply of exactly 32768 bytes still passes. One byte more and the whole text is replaced by
  // an error, so no caller gets a truncated one.
  done(reply->text.size() > kLongestReplyBytes ? oversized : *reply);
}

}  // namespace skyhook
