/*
 * Checks that preferences survive restarts, damaged files, a full disk and a killed process.
 * Values are set in memory and written when a frame runs, and Launch starts the game again on the
 * same profile to read them back. The last test leaves out the game and uses PreferenceFile
 * directly from a forked process.
 */
#include "engine/preferences/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>

#include "engine/base/random.h"
#include "engine/preferences/preference_file.h"
#include "support/game_test.h"
#include "support/programs.h"

namespace skyhook {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public GameTest {
 protected:
  fs::path File(const std::string& suffix = "") const { return Profile() / ("preferences" + suffix); }

  void SaveScore(int score) {
    Preferences::SetInt("score", score);
    RunFrames();
  }
};

TEST_F(PreferencesTest, ValuesComeBackExactly) {
  // Holds the separators of the file format, text that looks like an escape, a byte that is not
  // valid UTF-8, and a NUL, which is added apart because a C string would end at it.
  const std::string awkward = std::string("tab\t line\n %0A \xFF") + '\0';
  const uint32_t floatBits[] = {0x3DCCCCCD, 0x80000000, 0x7FC00001};
  Preferences::SetInt("int", INT32_MIN);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  for (uint32_t bits : floatBits) Preferences::SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
  Launch();
  EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Preferences::GetString("int", "another type"), "another type");
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
  // Compared as bits, because NaN never equals itself and -0 equals 0.
  for (uint32_t bits : floatBits) EXPECT_EQ(std::bit_cast<uint32_t>(Preferences::GetFloat(std::to_string(bits))), bits);
}

TEST_F(PreferencesTest, NothingIsWrittenUnlessAValueChanged) {
  SaveScore(1);
  ASSERT_TRUE(fs::remove(File()));
  SaveScore(1);
  // Going to 2 and back to 1 before a frame runs leaves the saved value as it was, so nothing is
  // written.
  Preferences::SetInt("score", 2);
  SaveScore(1);
  Quit();
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
  // The last damage turns 222 into 322, which is still a valid number of the same length, so only
  // a check of the contents can notice it.
  const std::function<void(std::string&)> damages[] = {[](std::string& text) { text.clear(); },
                                                       [](std::string& text) { text.resize(text.size() - 3); },
                                                       [](std::string& text) { text[text.find("222")] = '3'; }};
  int number = 0;
  for (const auto& damage : damages) {
    // Two saves, so that a previous file with 111 stands behind the current one.
    SaveScore(111);
    SaveScore(222);
    std::string text = ReadFile(File()).value();
    damage(text);
    WriteFile(File(), text);
    Launch();
    EXPECT_EQ(Preferences::GetInt("score"), 111);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));
    SaveScore(333);
    // The number goes on rising over the rounds, so an earlier damaged file is not overwritten.
    EXPECT_EQ(ReadFile(File(fmt::format(".damaged-{}", ++number))), text);
  }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheWriteTriedAgain) {
  SaveScore(1);
  const auto before = ReadFile(File());
  // New values go to the ".new" file first. Writes to /dev/full fail for lack of space, so the
  // real file must keep its old contents.
  fs::create_symlink("/dev/full", File(".new"));
  SaveScore(2);
  RunSeconds(12);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(ReadFile(File()), before);

  fs::remove(File(".new"));
  RunSeconds(6);
  EXPECT_THAT(ReadFile(File()).value(), HasSubstr("score\t2"));
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameProfileIsRefused) {
  const ProgramRun second = RunDriver(fmt::format("--profile {}", Profile().string()), "frames 1\n");
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.log, HasSubstr("another copy"));
}

/// Saves ever higher numbers under every key, and tells `progress` each one that has been saved.
[[noreturn]] void SaveUntilKilled(const fs::path& profile, int number, int progress) {
  const PreferenceFile file(profile);
  for (;; ++number) {
    PreferenceValues values;
    // One number under all the keys makes a mixture of two saves visible.
    for (int key = 0; key < 500; ++key) values[std::to_string(key)] = number;
    file.Save(values);
    // Sent only after Save returns, so a reported number is surely on disk. _exit ends the child
    // without running the test program's own cleanup.
    if (write(progress, &number, sizeof number) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, BeingKilledWhileSavingLeavesTheOldOrTheNewValues) {
  // The running game holds the profile, so it has to let go before the writer takes over.
  Quit();
  int saved = 0;
  for (int round = 0; round < 60; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    if (writer == 0) SaveUntilKilled(Profile(), saved + 1, progress[1]);
    // With this end left open, the parent would never see the end of the pipe, and the loop that
    // drains it would hang.
    close(progress[1]);
    // Waits for the first complete save, so the kill below lands at a random moment in later work.
    ASSERT_GT(read(progress[0], &saved, sizeof saved), 0);
    usleep(Random::Int(0, 5000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(progress[0], &saved, sizeof saved) > 0) continue;
    close(progress[0]);

    const PreferenceValues values = PreferenceFile(Profile()).Load();
    ASSERT_EQ(values.size(), 500u);
    // The writer may die after a save but before reporting it, so the file can be one ahead of the
    // last number received.
    EXPECT_THAT(std::get<int>(values.at("0")), testing::AnyOf(saved, saved + 1));
    EXPECT_EQ(values.at("0"), values.at("499"));
  }
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace skyhook
