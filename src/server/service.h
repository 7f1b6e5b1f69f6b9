#pragma once

#include <filesystem>
#include <string>

namespace skyhook::server {

struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0 for any free one
  std::filesystem::path data;
};

/// Serves scores, events and the message files until the process is stopped, which is safe at any moment. It prints
/// its address once it listens, and throws when it cannot start.
void Serve(const ServiceOptions& options);

}  // namespace skyhook::server
