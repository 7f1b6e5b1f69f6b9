#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace skyhook {

/// A port on this machine that takes connections but says nothing until it is told what to answer.
class Peer {
 public:
  Peer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, SOMAXCONN);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  ~Peer() { close(listener_); }

  const std::string& Url() const { return url_; }

  /// Answers the next request, and gives all that the client sent.
  std::string Answer(std::string_view statusAndHeaders, const std::string& body) const {
    const int connection = accept(listener_, nullptr, nullptr);
    std::string request = Receive(connection);
    const std::string response = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", statusAndHeaders, body);
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
    for (std::string more; !(more = Receive(connection)).empty();) request += more;
    close(connection);
    return request;
  }

 private:
  static std::string Receive(int connection) {
    char buffer[4096];
    return std::string(buffer, std::max<ssize_t>(0, recv(connection, buffer, sizeof buffer, 0)));
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string url_;
};

}  // namespace skyhook
