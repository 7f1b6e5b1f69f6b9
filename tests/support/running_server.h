#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace skyhook {

/// The real build/skyhook-server on a free loopback port. It is killed, without a chance to tidy up, when this ends.
class RunningServer {
 public:
  explicit RunningServer(const std::filesystem::path& data);
  RunningServer(const RunningServer&) = delete;
  ~RunningServer();

  /// Without a closing slash.
  const std::string& Url() const { return url_; }
  int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

 private:
  pid_t process_;
  std::string url_;
};

}  // namespace skyhook
