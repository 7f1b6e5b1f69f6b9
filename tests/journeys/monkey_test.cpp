/*
 * Lets the monkey loose on each flavour, locked and unlocked, in outings that must end at the main
 * menu without errors. Frames are counted by the game's clock, so the way back uses up part of the
 * total too.
 */
#include "journeys/monkey.h"

#include <cstdlib>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "framework/product/product_configuration.h"

namespace skyhook {
namespace {

int FromEnvironment(const char* name, int usual) {
  const char* text = std::getenv(name);
  return text ? ParseInt(text).value() : usual;
}

/// A flavour, and whether everything is unlocked. MONKEY_FRAMES and MONKEY_SEED make for longer and other runs.
class MonkeyTest : public GameTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(MonkeyTest, FindsNoErrorAndNoScreenThatCannotBeLeft) {
  constexpr int kFramesPerOuting = 2500;
  const auto& [flavour, unlocked] = GetParam();
  // Doubling keeps the two variants apart: a seed of 1 becomes 2 when locked and 3 when unlocked.
  const int seed = FromEnvironment("MONKEY_SEED", 1) * 2 + unlocked;
  Launch(fmt::format("--flavour {} --seed {} --scene zeroscene", flavour, seed));
  ProductConfiguration::SetEnableEverything(unlocked);

  Monkey monkey(*this, seed * flavour.size());
  // The limit, usually 10000 frames, is checked only between outings, so an outing that passes it
  // is still finished.
  while (Clock::FrameCount() < FromEnvironment("MONKEY_FRAMES", 4 * kFramesPerOuting)) {
    monkey.Play(kFramesPerOuting);
    ASSERT_TRUE(monkey.FindWayBack()) << "stuck in " << Drive("scenes") << " with " << Drive("texts");
    ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "before frame " << Clock::FrameCount();
    // Ordinary messages are thrown away, so that they do not pile up over a long run.
    TakeMessages();
  }
  fmt::print("visited: {}\n", Join({monkey.Visited().begin(), monkey.Visited().end()}, " "));
}

INSTANTIATE_TEST_SUITE_P(Flavours, MonkeyTest,
                         testing::Combine(testing::Values("pc", "touch", "tv", "web"), testing::Bool()),
                         [](const auto& test) {
                           // Test names may hold only letters, digits and underscores, as in
                           // `tv_unlocked`.
                           return std::get<0>(test.param) + (std::get<1>(test.param) ? "_unlocked" : "");
                         });

}  // namespace
}  // namespace skyhook
