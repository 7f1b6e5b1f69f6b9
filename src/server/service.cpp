/*
 * Runs the HTTP service over a `ReportStore` and a folder of message files. A request first passes
 * the body check, then goes to its route's handler. Handlers throw when something is wrong, and
 * `AnswerFailure` turns the exception into a status and a text. Handlers that set nothing answer
 * with a plain success.
 */
#include "server/service.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "server/report_store.h"
#include "server/scores_page.h"

namespace skyhook::server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr size_t kLargestBodyBytes = 8192;
constexpr int kListedScoresPerGame = 100;
// The whole path must match one of these five names, so the route does not serve the database that
// lies in the same folder.
constexpr const char* kMessageFiles = R"(/(motd|skyhook|skyhooktv|ios|android)\.txt)";
constexpr const char* kPlainText = "text/plain; charset=utf-8";

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// What is wrong with a request, in words for its sender.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Refuse(Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(reason, kPlainText);
}

std::string Field(const Request& request, const char* name) {
  std::string value = request.get_param_value(name);
  // A missing, repeated or empty field is refused, and the message names it.
  if (request.get_param_value_count(name) != 1 || value.empty())
    throw BadRequest(fmt::format("expected one {}\n", name));
  return value;
}

Report ReadReport(const Request& request) {
  // Braces evaluate from left to right, so with several bad fields the first in this order is the
  // one reported.
  return {Field(request, "gameid"), Field(request, "platform"), Field(request, "builddate"), Field(request, "userid"),
          Field(request, "appevent")};
}

/// The library caps only a body whose plain length is announced, so no other kind is read at all.
Routing RefuseUnmeasuredBody(const Request& request, Response& response) {
  // These methods pass without a length. A POST needs Content-Length and neither of the two
  // encoding headers.
  const bool bodiless = request.method == "GET" || request.method == "HEAD";
  const bool encoded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding");
  if (bodiless || (request.has_header("Content-Length") && !encoded)) return Routing::Unhandled;
  Refuse(response, kBadRequest, "expected a plain body with its length\n");
  return Routing::Handled;
}

void AnswerFailure(const Request&, Response& response, std::exception_ptr failure) {
  try {
    // Rethrowing lets the catch clauses sort the failure by type. `BadRequest` must come first, as
    // it is a `std::exception` too.
    std::rethrow_exception(failure);
  } catch (const BadRequest& problem) {
    Refuse(response, kBadRequest, problem.what());
  } catch (const std::exception& problem) {
    // The details go to the log only; the sender gets a general sentence.
    std::fprintf(stderr, "error: %s\n", problem.what());
    Refuse(response, kServerError, "the server failed\n");
  }
}

void AddReportRoutes(httplib::Server& http, ReportStore& store) {
  // The handlers keep a reference to `store`, so it must outlive the server.
  http.Post("/logscore", [&](const Request& request, Response&) {
    const Report report = ReadReport(request);
    const std::optional<int> score = ScoreOf(report.text);
    // Thrown before anything is stored, so a record without a valid score leaves no row.
    if (!score) throw BadRequest("expected a record that starts with a score above 0\n");
    store.AddScore(report, *score);
  });
  http.Post("/logevent", [&](const Request& request, Response&) { store.AddEvent(ReadReport(request)); });
  http.Get("/getbestx", [&](const Request& request, Response& response) {
    // A game without scores gets a success with an empty body, not a 404.
    response.set_content(store.BestRecord(Field(request, "gameid")), kPlainText);
  });
  http.Get("/getallum", [&](const Request&, Response& response) {
    response.set_content(ScoresPage(store.TopScores(kListedScoresPerGame)), "text/html; charset=utf-8");
  });
}

void AddMessageRoute(httplib::Server& http, const std::filesystem::path& folder) {
  http.Get(kMessageFiles, [folder](const Request& request, Response& response) {
    // The file is opened for each request, so an edit shows without a restart. The leading slash
    // has to go: joining an absolute path would discard `folder`.
    std::ifstream file(folder / request.path.substr(1), std::ios::binary);
    if (!file) return Refuse(response, kNotFound, "there is no such message file\n");
    response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), kPlainText);
  });
}

/// Unlike the library's own options, these do not let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& http, const ServiceOptions& options) {
  // Must precede the binding, because the options are applied when the socket is created.
  http.set_socket_options(AllowQuickRestart);
  if (options.port != 0 && http.bind_to_port(options.host, options.port)) return options.port;
  // A fixed port that could not be bound leaves -1 here and so ends in the exception, never on
  // some other port.
  const int anyPort = options.port == 0 ? http.bind_to_any_port(options.host) : -1;
  if (anyPort < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  return anyPort;
}

}  // namespace

void Serve(const ServiceOptions& options) {
  // SQLite creates a missing file but not a missing folder.
  std::filesystem::create_directories(options.data);
  ReportStore store(options.data / "skyhook.sqlite");

  // Declared after `store`, so it is destroyed first, and with it the handlers that refer to the
  // store.
  httplib::Server http;
  http.set_payload_max_length(kLargestBodyBytes);
  http.set_keep_alive_max_count(1);  // so that a refused body is never read as the next request
  http.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
  http.set_pre_routing_handler(RefuseUnmeasuredBody);
  http.set_exception_handler(AnswerFailure);
  AddReportRoutes(http, store);
  AddMessageRoute(http, options.data);

  // `Bind` runs before anything is printed, so the line shows the real port even when 0 was asked
  // for.
  fmt::print("listening on http://{}:{}\n", options.host, Bind(http, options));
  // Output to a pipe or file is buffered, and the next call blocks, so a waiting reader would not
  // see the address.
  std::fflush(stdout);
  if (!http.listen_after_bind()) throw std::runtime_error("the server stopped listening");
}

}  // namespace skyhook::server
