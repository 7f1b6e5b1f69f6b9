#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace skyhook {

/// A platform's own leaderboard service. This base class stands for a platform that has none: every call fails.
class Leaderboard {
 public:
  using Completion = std::function<void(bool success)>;

  static Leaderboard& Service();

  /// Puts a platform's service in place; null takes it away again.
  static void SetService(std::unique_ptr<Leaderboard> service);

  virtual ~Leaderboard() = default;

  virtual void Authenticate(Completion done) { done(false); }
  virtual void ReportScore(int64_t /*score*/, const std::string& /*boardId*/, Completion done) { done(false); }
  virtual void ReportProgress(const std::string& /*achievementId*/, double /*progress*/, Completion done) {
    done(false);
  }
};

}  // namespace skyhook
