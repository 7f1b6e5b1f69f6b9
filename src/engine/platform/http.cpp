/*
 * Runs each accepted request with libcurl on a thread of its own and hands over the outcome
 * between frames. Get and Post go through Start, which adds a Transfer to the list; its thread
 * runs Perform and leaves the result in a future. DeliverReplies copies a finished result into the
 * reply that the caller shares, then drops the transfer. The list has no lock, so the functions
 * that use it belong on one thread.
 */
#include "engine/platform/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <list>
#include <optional>
#include <thread>

#include "engine/base/futures.h"
#include "engine/base/strings.h"
#include "engine/platform/curl.h"

namespace skyhook::Http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr long kFirstErrorStatus = 400;

struct Request {
  std::string url;
  std::optional<std::string> postBody;
  std::chrono::milliseconds timeLimit;
};

/// A request on a thread of its own, where looking up a name or checking a certificate cannot hold up a frame.
struct Transfer {
  std::shared_ptr<HttpReply> reply;
  std::future<HttpReply> outcome;
  // Declared last and so destroyed first: the jthread asks its work to stop and joins it before
  // the other members go.
  std::jthread thread;
};

std::list<Transfer> transfers;

HttpReply Failure(std::string error) { return {.done = true, .error = std::move(error), .text = ""}; }

size_t AppendCapped(char* bytes, size_t, size_t count, void* destination) {
  std::string& text = *static_cast<std::string*>(destination);
  // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
  // Perform reports as too large. A body of exactly kMaxReplyBytes still passes.
  if (text.size() + count > kMaxReplyBytes) return 0;
  text.append(bytes, count);
  return count;
}

void Configure(const Curl& curl, CURL* easy, const Request& request, std::string& body) {
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // By default libcurl turns a POST into a GET when a 301 or 302 redirects it.
  curl.easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
  // Signals for time-outs do not go together with requests on several threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, quitting would wait for a name look-up that hangs.
  curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(easy, CURLOPT_USERAGENT, "Skyhook");
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendCapped);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  // Setting the fields also makes the request a POST. libcurl does not copy them, so the request
  // must outlive the transfer.
  if (request.postBody) curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->c_str());
}

/// As `curl_easy_perform`, but it ends as soon as it is asked to stop.
CURLcode PerformUntilStopped(const Curl& curl, CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(Curl::multi_cleanup)> multi(curl.multi_init(), curl.multi_cleanup);
  // Ends the poll below at once on a stop, which could otherwise go unnoticed for up to a second.
  // Declared after the multi handle, it is gone before that handle is cleaned up.
  const std::stop_callback wakeUp(stop, [&] { curl.multi_wakeup(multi.get()); });
  curl.multi_add_handle(multi.get(), easy);

  int running = 0;
  while (!stop.stop_requested() && curl.multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl.multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }

  int messagesLeft = 0;
  const CURLMsg* message = curl.multi_info_read(multi.get(), &messagesLeft);
  // No message means that the loop ended before the transfer did, as after a stop.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.multi_remove_handle(multi.get(), easy);
  return result;
}

HttpReply Perform(const Request& request, const std::stop_token& stop) {
  const Curl& curl = Curl::Get();
  if (!curl.IsReady()) return Failure("libcurl cannot be loaded");

  std::string body;
  // Declared after the body, so the handle that points to it is cleaned up first.
  const std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> easy(curl.easy_init(), curl.easy_cleanup);
  Configure(curl, easy.get(), request, body);

  const CURLcode result = PerformUntilStopped(curl, easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return Failure("The reply is too large");
  if (result != CURLE_OK) return Failure(curl.easy_strerror(result));

  long status = 0;
  curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status >= kFirstErrorStatus) return Failure(fmt::format("HTTP status {}", status));
  return {.done = true, .error = "", .text = std::move(body)};
}

Reply Start(Request request) {
  if (!IsWebAddress(request.url)) return std::make_shared<HttpReply>(Failure("No http or https address"));

  std::packaged_task<HttpReply(std::stop_token)> task(
      [request = std::move(request)](const std::stop_token& stop) { return Perform(request, stop); });
  Transfer& transfer = transfers.emplace_back();
  transfer.reply = std::make_shared<HttpReply>();
  transfer.outcome = task.get_future();
  // The jthread passes its own stop token to the task, which is how a stop reaches
  // PerformUntilStopped.
  transfer.thread = std::jthread(std::move(task));
  return transfer.reply;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

Reply Get(const std::string& url, std::chrono::milliseconds timeLimit) { return Start({url, std::nullopt, timeLimit}); }

Reply Post(const std::string& url, const Form& form) {
  std::vector<std::string> fields;
  // Escaping comes before joining, so that a & or = inside a value cannot split a field: "a b" and
  // "1&2" give a%20b=1%262.
  for (const auto& [name, value] : form) fields.push_back(Escape(name) + '=' + Escape(value));
  return Start({url, Join(fields, "&"), kTimeLimit});
}

std::string Escape(std::string_view text) {
  std::string escaped;
  // The cast keeps bytes above 127 from counting as negative where char is signed: the two UTF-8
  // bytes of é become %C3%A9.
  for (char c : text) escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  return escaped;
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7F'; });
}

void DeliverReplies() {
  for (Transfer& transfer : transfers) {
    // A future gives its result only once. The result has done set, so the transfer leaves the
    // list right below.
    if (IsReady(transfer.outcome)) *transfer.reply = transfer.outcome.get();
  }
  transfers.remove_if([](const Transfer& transfer) { return transfer.reply->done; });
}

// Destroying a transfer stops and joins its thread. A reply that the game still holds is never
// marked as done.
void Reset() { transfers.clear(); }

void WaitForReplies(std::chrono::duration<float> limit) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::microseconds>(limit);
  // All share one deadline: with a limit of 2 s, a first request that takes 1.5 s leaves 0.5 s for
  // the rest. The replies stay unfilled until DeliverReplies.
  for (const Transfer& transfer : transfers) transfer.outcome.wait_until(deadline);
}

}  // namespace skyhook::Http
