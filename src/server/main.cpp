/*
 * Turns the command line into `ServiceOptions` and runs the server with them until it fails or the
 * process is stopped.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "server/service.h"

int main(int argc, char** argv) {
  skyhook::server::ServiceOptions options;
  CLI::App parser("Skyhook's global high scores, events and message of the day.", "skyhook-server");
  parser.add_option("--port", options.port, "The port; 0 takes any free one")->required()->check(CLI::Range(0, 65535));
  parser.add_option("--data", options.data, "The folder of the database and the message files")->required();
  parser.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  try {
    parser.parse(argc, argv);
    skyhook::server::Serve(options);
  } catch (const CLI::CallForHelp&) {
    // The request for help arrives as an exception too, so it is caught before the general case
    // and counts as success.
    fmt::print("{}", parser.help());
  } catch (const std::exception& failure) {
    // Bad arguments and a failing `Serve` both end here.
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
