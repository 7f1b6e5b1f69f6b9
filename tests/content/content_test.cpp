/*
 * Walks the resource files to check that they load quietly, that sounds open for decoding and that
 * scene names are unique.
 */
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_decoder.h"
#include "engine/resources/resources.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryFileLoadsWithoutErrorOrWarning) {
  for (const std::string& file : Resources::Files("")) EXPECT_NO_THROW(Resources::LoadByEnding(file)) << file;
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

// Loading a sound looks only at its first and last pages.
TEST_F(ContentTest, EverySoundDecodes) {
  for (const std::string& file : Resources::Files("")) {
    if (!file.ends_with(AudioClip::kEnding)) continue;
    // Find takes the path without its ending, so the ending is cut off first.
    const Asset<AudioClip> clip = Resources::Find<AudioClip>(file.substr(0, file.size() - AudioClip::kEnding.size()));
    EXPECT_TRUE(clip && OggDecoder(clip->File()).IsOpen()) << file;
  }
}

TEST_F(ContentTest, NoTwoScenesShareAName) {
  std::set<std::string> names;
  for (const std::string& file : Resources::Files("Scenes")) {
    // Folders are dropped before comparing, so two scenes of one name in different folders clash.
    EXPECT_TRUE(names.insert(std::filesystem::path(file).filename()).second) << file;
  }
}

}  // namespace
}  // namespace skyhook
