/*
 * Runs the built programs with options and a script of commands, then judges them by their
 * answers, log and exit code. A bad command costs only its own answer and the final exit code,
 * whereas a bad option ends the program at once.
 */
#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DriverTest = GameTest;

TEST_F(DriverTest, AnswersEachCommandWithOneLine) {
  AddData("Scenes/room.scene.yaml", "- name: chair");
  const ProgramRun run = RunDriver(fmt::format("--scene room --data {}", AddedData().string()),
                                   "scenes\nuntil scene room\n\nscenes\npref nothing\n");
  // The blank line gets no answer. The first "scenes" is answered before the room is open, hence
  // the empty list; "until" then waits for it.
  EXPECT_THAT(run.answers, ElementsAre("[]", "true", "[\"room\"]", "null"));
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(DriverTest, AWrongCommandSaysWhatIsWrongAndFailsTheRun) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no such command"},  {"frames", "missing"},          {"frames ten", "expected a number"},
      {"scenes please", "too many"}, {"load mars", "no such scene"}, {"find Unicorn", "no such component"}};
  for (const auto& [command, problem] : cases) {
    const ProgramRun run = RunDriver("", fmt::format("{}\nframes 0\n", command));
    // The second answer shows that the run goes on after a wrong command, even though it ends with
    // exit code 1.
    EXPECT_THAT(run.answers, ElementsAre("false", "true"));
    EXPECT_THAT(run.log, HasSubstr(problem));
    EXPECT_EQ(run.exitCode, 1);
  }
}

TEST_F(DriverTest, AWrongOptionIsOneLineThatNamesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"--wings", "--wings"},   {"--flavour mint", "mint"},      {"--size 0x5", "--size"},
      {"--size big", "--size"}, {"--date 2026-02-30", "--date"}, {"--platform Amiga", "Amiga"},
      {"--scene mars", "mars"}, {"--server ftp://x", "--server"}};
  // The game knows neither --date nor --platform, and says so. Should it ever start, it keeps to a folder of its own.
  for (const char* program : {"skyhook-drive", "skyhook"}) {
    for (const auto& [option, named] : cases) {
      const ProgramRun run = RunProgram(program, fmt::format("--profile . {}", option));
      EXPECT_THAT(run.log, HasSubstr(named)) << program;
      // One line break means one message: neither a usage text nor a follow-up error may be added.
      EXPECT_EQ(std::ranges::count(run.log, '\n'), 1) << program << ": " << run.log;
      EXPECT_EQ(run.exitCode, 1) << program << " " << option;
    }
  }
}

}  // namespace
}  // namespace skyhook
