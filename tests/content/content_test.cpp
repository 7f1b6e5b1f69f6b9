#include <set>

#include "engine/resources/resources.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryFileLoadsWithoutErrorOrWarning) {
  for (const std::string& file : Resources::Files("")) EXPECT_NO_THROW(Resources::LoadByEnding(file)) << file;
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ContentTest, NoTwoScenesShareAName) {
  std::set<std::string> names;
  for (const std::string& file : Resources::Files("Scenes")) {
    EXPECT_TRUE(names.insert(std::filesystem::path(file).filename()).second) << file;
  }
}

}  // namespace
}  // namespace skyhook
