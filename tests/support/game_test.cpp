/*
 * Runs the game inside the test process and collects what it logs in three lists. Log lines reach
 * the fixture through a sink that is set before the first launch and taken away after the last
 * quit, so start and shutdown are covered too. Errors still in their list at the end become test
 * failures. Scenes and data are written to a temporary folder that is mounted as extra data, and
 * then opened by driver commands.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cmath>

#include "app/command_line.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"
#include "framework/product/configure.h"

namespace skyhook {

GameTest::GameTest() {
  Log::SetSink([this](Log::Level level, std::string_view message) { Record(level, message); });
  Launch();
}

GameTest::~GameTest() {
  // The game has to go while the sink is still set, or errors from its shutdown would not be
  // recorded.
  Quit();
  Log::SetSink({});
  // Merges repeats that follow each other directly: A, A, B, A is reported as A, B, A.
  errors_.erase(std::unique(errors_.begin(), errors_.end()), errors_.end());
  for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error: " << error;
}

void GameTest::Record(Log::Level level, std::string_view message) {
  (level == Log::Level::Error ? errors_ : level == Log::Level::Warning ? warnings_ : messages_).emplace_back(message);
}

void GameTest::Launch(const std::string& options) {
  std::vector<std::string> arguments = Split(options, ' ');
  // Doubled spaces leave empty arguments, which are dropped before parsing.
  std::erase(arguments, "");
  GameOptions parsed = ParseCommandLine(Program::Driver, arguments).value();
  parsed.engine.profile = Profile();
  parsed.engine.extraData.push_back(AddedData());
  if (!parsed.engine.date) parsed.engine.date = DateTime{.year = 2026, .month = 3, .day = 10, .hour = 12};
  if (!Contains(options, "--scene")) parsed.scene.clear();
  // Emplacing destroys an earlier driver before the new one is built.
  driver_.emplace(parsed);
}

bool GameTest::PlaysByController() const { return configure::CTRLR() && !controllerPutAway_; }

// Rounds to the nearest frame, as truncation would lose one when the quotient falls just short of
// a whole number.
void GameTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Clock::kFrameSeconds))); }

void GameTest::AddData(const std::string& path, std::string_view content) {
  std::filesystem::create_directories((AddedData() / path).parent_path());
  WriteFile(AddedData() / path, content);
  Resources::Mount(AddedData());
}

void GameTest::OpenScene(std::string_view yaml, const std::string& name) {
  const std::string path = fmt::format("Scenes/{}.scene.yaml", name);
  // Has to be asked before AddData, which creates the file.
  const bool usedBefore = std::filesystem::exists(AddedData() / path);
  AddData(path, yaml);

  // A file is parsed only once, so the earlier scene of that name would open again.
  if (usedBefore) Resources::Provide("Scenes/" + name, SceneFile::FromFile({path, AddedData() / path}));
  Drive(fmt::format("load {}", name));
}

MATCHER_P2(IsWithin, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) { return IsWithin(expected, tolerance); }

}  // namespace skyhook

// GoogleTest finds PrintTo through the argument's namespace, hence glm.
void glm::PrintTo(const skyhook::Vec3& vector, std::ostream* stream) {
  *stream << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
