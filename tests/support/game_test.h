#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"

namespace skyhook {

/// The whole game in this process, without a window, on an empty profile, on a plain day in March, and with no scene
/// open. An error that is logged and not taken fails the test.
class GameTest : public testing::Test {
 public:
  /// Starts over with the driver's `options`, such as "--flavour touch --scene options". The profile stays, and so do
  /// the game's statics: call it first thing, and use `RunDriver` to test a real restart.
  void Launch(const std::string& options = "");

  /// Quits the game, which frees its profile for `RunDriver`.
  void Quit() { driver_.reset(); }

  /// Carries out a command of the driver and gives its answer.
  std::string Drive(std::string_view command) { return driver_->Execute(command); }

  void RunFrames(int count = 1) { driver_->RunFrames(count); }
  void RunSeconds(float seconds);

  /// Throws, and so fails the test, when `condition` has not come true within a minute of game time.
  void RunUntil(const std::function<bool()>& condition, std::string_view awaited = "the condition") {
    driver_->RunUntil(condition, awaited);
  }

  /// Adds a file to data/ for this test; `path` has its ending.
  void AddData(const std::string& path, std::string_view content);

  /// Makes a scene of that name from YAML, loads it singly and runs its first frame.
  void OpenScene(std::string_view yaml, const std::string& name = "fixture");

  // What has been logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }
  std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

  /// Leaves the player with only the keyboard where the flavour's own input is the controller, so that the pilots fly
  /// by keys.
  void PutAwayTheController() { controllerPutAway_ = true; }
  bool PlaysByController() const;

  const std::filesystem::path& Profile() const { return profile_.Path(); }
  const std::filesystem::path& AddedData() const { return data_.Path(); }

 protected:
  GameTest();
  ~GameTest() override;

 private:
  void Record(Log::Level level, std::string_view message);

  TemporaryFolder profile_;
  TemporaryFolder data_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::vector<std::string> messages_;
  std::optional<Driver> driver_;
  bool controllerPutAway_ = false;
};

/// Matches a `Vec3` within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-4f);

}  // namespace skyhook

namespace glm {
void PrintTo(const skyhook::Vec3& vector, std::ostream* stream);
}
