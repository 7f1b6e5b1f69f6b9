#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

/// How to get into a mode's flight, and the component that its moving things carry.
struct Mode {
  const char* entry;
  const char* body;
};

constexpr Mode kModes[] = {
    {"load criticalmass_gamemenu\nuntil text PLAY!\ntap Return\nuntil text I want to play\ntap Return\n", "Rigidbody"},
    {"load skyhook_gamemenu\nuntil text CASUAL\npress CASUAL\nuntil text SKIP\npress SKIP\nuntil scene "
     "skyhook_playing\n",
     "Rigidbody"},
    {"load combat_newgame\nuntil scene combat_playing\n", "Rigidbody"},
    {"load lander2d_gamemenu\nuntil text CAPTURE\npress CAPTURE\nuntil text GO!\npress GO!\n", "Rigidbody2D"},
};

/// Takes off, fires, rolls over and comes to grief, with a look at the game after every move.
std::string Script() {
  std::string script;
  for (const Mode& mode : kModes) {
    script += mode.entry;
    for (const char* move : {"frames 60", "down UpArrow", "tap Space", "down RightArrow", "tap LeftControl",
                             "up RightArrow", "frames 60", "up UpArrow", "frames 240"}) {
      script += fmt::format("{}\nframes 40\nfind {}\nfind MeshRenderer\ntexts\n", move, mode.body);
    }
  }
  return script;
}

std::vector<std::string> Play(int seed) {
  const ProgramRun run =
      RunDriver(fmt::format("--flavour touch --scene mainmenu3 --date 2026-03-10 --seed {}", seed), Script());
  EXPECT_EQ(run.exitCode, 0) << run.log;
  return run.answers;
}

TEST(TwinRuns, TheSameSeedAndInputGiveTheSameRunAndAnotherSeedAnother) {
  const std::vector<std::string> first = Play(7);
  const std::vector<std::string> twin = Play(7);
  ASSERT_EQ(first.size(), twin.size());
  for (size_t line = 0; line < first.size(); ++line) ASSERT_EQ(first[line], twin[line]) << "at line " << line + 1;
  EXPECT_TRUE(first != Play(8));
}

}  // namespace
}  // namespace skyhook
