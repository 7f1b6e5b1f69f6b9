#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skyhook {

/// The outcome of a request. It is filled in between two frames, so a routine waits for it with
/// `while (!reply->done) co_await NextFrame();`.
struct HttpReply {
  bool done = false;
  std::string error;  ///< empty on success; a status of 400 or more is an error
  std::string text;   ///< the body of a successful reply

  bool Succeeded() const { return done && error.empty(); }
};

/// Requests over http and https. They run beside the game and go on even when nobody keeps their reply. An address of
/// any other kind, such as a path after an empty server address, gives a failed reply at once.
namespace Http {

using Reply = std::shared_ptr<const HttpReply>;

/// Names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::chrono::milliseconds kTimeLimit = std::chrono::seconds(10);
inline constexpr size_t kMaxReplyBytes = 1 << 20;

Reply Get(const std::string& url, std::chrono::milliseconds timeLimit = kTimeLimit);
Reply Post(const std::string& url, const Form& form);

/// Percent-encodes a text for use in a query or a form.
std::string Escape(std::string_view text);

/// Whether `url` is an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view url);

// For the engine's frame.

/// Fills in the replies that have arrived.
void DeliverReplies();

/// Abandons every request that is under way.
void Reset();

/// Blocks until no request is under way, but no longer than `limit`. For runs whose frames take no real time.
void WaitForReplies(std::chrono::duration<float> limit);

}  // namespace Http
}  // namespace skyhook
