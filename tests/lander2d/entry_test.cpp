/*
 * Drives the ways into and out of Lander2D: the main menu, the mode menu, the stand-alone entry
 * scene and DoPlay. Input goes in as key taps, touches and presses on visible texts, and the
 * outcome is read back from scene names, shown texts, cells and found components. Scene and text
 * changes take frames to arrive, so checks that depend on them come after some running time. The
 * later tests turn to the settings layer, where a relaunch separates what was saved from what was
 * merely held in memory.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/physics2d/physics2d.h"
#include "engine/resources/resources.h"
#include "framework/settings/settings.h"
#include "framework/settings/statistics.h"
#include "lander2d/entry/lander2d_gamemenu.h"
#include "lander2d/entry/lander2d_playmode_menu_entry.h"
#include "lander2d/lander2d_test.h"
#include "lander2d/settings/lander2d_settings_tables.h"
#include "lander2d/utilities/lander2d_escape.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using EntryTest = Lander2DTest;

// Scans the scenes anew on each call, so the result reflects the layers open at that moment. A
// source without a clip is dropped before its name is asked for, which keeps the comparison from
// going through a null clip.
std::vector<AudioSource*> SourcesOf(std::string_view clip) {
  std::vector<AudioSource*> sources = FindComponents<AudioSource>();
  std::erase_if(sources, [&](const AudioSource* source) { return !source->Clip() || source->Clip()->Name() != clip; });
  return sources;
}

TEST_F(EntryTest, TheMainMenuOffersTheModeOnceTheOthersWerePlayedAndItCanBeEnteredAndLeft) {
  Statistics::IncCriticalMassTotalPlayCount();
  Statistics::IncSkyhookPlayCount(2, SkyhookDifficultyType::CASUAL, 1);
  // Two of the three play counts are in place here, and the entry must still be hidden. The menu
  // is loaded again after the third, so the test does not depend on an open menu noticing the
  // change.
  OpenMenu("mainmenu3");
  EXPECT_FALSE(Shows("LANDER2D"));

  Statistics::IncCombatModeTotalPlayCount();
  OpenMenu("mainmenu3");
  RunSeconds(0.3f);
  Press("LANDER2D");
  // Press waits for its text before tapping, so this second press also requires LANDER2D to be on
  // screen after the first one.
  Press("LANDER2D");
  EXPECT_EQ(Scenes::ActiveName(), "lander2d_gamemenu");

  // Both rounds start and end in the mode menu, so the second mode is entered from where quitting
  // the first one led. Quitting has to lift the pause as well as change the scene, or the stopped
  // clock would carry over into the next mode.
  for (const char* mode : {"CAPTURE THE BASES", "PRACTICE FIELD"}) {
    Press(mode);
    RunFrames(5);
    Drive("tap Escape");
    EXPECT_TRUE(Clock::IsPaused());
    Press("QUIT");
    EXPECT_EQ(Scenes::ActiveName(), "lander2d_gamemenu");
    EXPECT_FALSE(Clock::IsPaused());
  }
  Drive("tap Escape");
  EXPECT_EQ(Scenes::ActiveName(), "mainmenu3");
}

TEST_F(EntryTest, TheStandAloneEntryListsItsOwnModesFirstAndAddsTheRuntimeControlsLast) {
  AddData("Elsewhere.asset.yaml", "{type: Lander2DPlaymode, Description: NOTHING, Scenes: []}");
  // A sideways gravity is set beforehand so that the check for (0, -9.81) shows the entry putting
  // gravity right, not merely finding it untouched.
  Physics2D::SetGravity({3, 0});
  // The entry names one playmode of its own. The other two are found at runtime, which gives the 2
  // in the message and three rows in the menu.
  OpenScene("- components: [Lander2D: {Playmodes: [Elsewhere]}]");
  RunFrames(2);
  EXPECT_THAT(TakeMessages(), Contains("Adding 2 playmodes at runtime."));
  EXPECT_EQ(Physics2D::Gravity(), Vec2(0, -9.81f));
  std::vector<std::string> rows;
  for (const auto* row : FindComponents<Lander2DPlaymodeMenuEntry>()) rows.push_back(row->Description->text);
  EXPECT_THAT(rows, ElementsAre("NOTHING", "CAPTURE THE BASES", "PRACTICE FIELD"));

  // Key 3 picks the third row, PRACTICE FIELD. The list of open scenes is read straight after the
  // tap, while the active scene is given two more frames.
  Drive("tap 3");
  const std::vector<std::string> scenes = Scenes::OpenNames();
  EXPECT_THAT(scenes,
              ElementsAre("Lander2DClearTheDecks_", "Lander2DAudio_", "Lander2DSharedCandle_", "Lander2DPracticeField",
                          "Lander2DPlayerExploder_", "Lander2DPracticeLanders", "Lander2DRuntimeUI_"));
  RunFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), "Lander2DPracticeField");
}

TEST_F(EntryTest, TheSoundLayerIsLoadedTwiceAndSoundsOnceAtTheEffectVolume) {
  StartBasicMode();
  EXPECT_FALSE(Scenes::IsOpen("Lander2DRuntimeUI_"));
  // The audio layer is open twice, yet each clip may have one source, or the engine would sound
  // doubled. The sizes are asserted because element 0 is used further down.
  EXPECT_EQ(std::ranges::count(Scenes::OpenNames(), "Lander2DAudio_"), 2);
  ASSERT_EQ(SourcesOf("lander2d_engine").size(), 1);
  ASSERT_EQ(SourcesOf("lander2d_capture").size(), 1);

  Drive("down UpArrow");
  RunSeconds(1.5f);
  // The source is looked up again after the flight time, and the volume must equal the effect
  // volume setting after 1.5 seconds of held thrust.
  const AudioSource& engine = *SourcesOf("lander2d_engine")[0];
  EXPECT_TRUE(engine.IsPlaying());
  EXPECT_NEAR(engine.Volume(), SETTINGS::SFXVolume(), 0.01f);
  EXPECT_NEAR(engine.Pitch(), 2, 0.01f);
  Cells::Audio::Signal_Captured().Poke();
  EXPECT_TRUE(SourcesOf("lander2d_capture")[0]->IsPlaying());
}

// DoPlay leads to the announcement without a press in the menu, so StartWave can follow at once.
// The shared candle is absent on this path, and both thrust and the return after a death must work
// without it.
TEST_F(EntryTest, DoPlayReachesTheBasicModeWithoutTheFlame) {
  lander2d_gamemenu::DoPlay();
  StartWave();
  EXPECT_FALSE(Lander2DSharedCandle::Instance());
  Drive("down UpArrow");
  RunSeconds(1);
  EXPECT_GT(Body().Position().y, 2);
  Cells::SignalDeathOfLander().Poke();
  // The return takes about two seconds, so 2.2 seconds leaves room for one new lander and no more
  // is expected.
  RunSeconds(2.2f);
  EXPECT_EQ(Landers().size(), 1);
}

// The escape is created before the scene load and has to survive it. Using it destroys it, which
// is seen from the reference testing false afterwards.
TEST_F(EntryTest, TheOneShotEscapeOutlivesSceneLoadsUntilItIsUsed) {
  const Ref<Lander2DEscape> escape = Lander2DEscape::Create();
  OpenScene("- name: Empty");
  RunFrames(2);
  Drive("tap Escape");
  EXPECT_EQ(Scenes::ActiveName(), "mainmenu3");
  EXPECT_FALSE(escape);
}

TEST_F(EntryTest, TheSettingsLayerStepsThroughEveryValueAndItsChoicesAreSaved) {
  OpenMenu();
  // Each round lists the values in the order in which the button shows them, and runs one step
  // past the full circle. The five margins take six presses from NORMAL and end on TIGHT, so the
  // last value proves the wrap and also differs from the starting one, which gives the check after
  // the relaunch something to find.
  const std::vector<std::string> rounds[] = {
      {"ANALOG", "BUTTONS", "ANALOG", "BUTTONS"},
      {"CLOSEDLOOP", "OPENLOOP", "DIRECT", "CLOSEDLOOP", "OPENLOOP"},
      {"NORMAL", "TIGHT", "SHOESTRING", "LAVISH", "GENEROUS", "NORMAL", "TIGHT"},
      {"TRAINING", "STUNT", "STANDARD", "TRAINING", "STUNT"},
  };
  for (const std::vector<std::string>& round : rounds) {
    for (size_t i = 1; i < round.size(); ++i) {
      // The button carries the current value as its caption, so pressing the previous entry must
      // bring up the next one.
      Press(round[i - 1]);
      ASSERT_TRUE(Shows(round[i])) << round[i];
    }
  }

  const std::pair<const char*, const char*> switches[] = {
      {"Auto-uprighting", "Lander2D/EnableAutoUprighting"}, {"Split", "Lander2D/EnableSplitControls"},
      {"latching", "Lander2D/EnableThrottleLatching"},      {"Arrows", "Lander2D/EnableTexturesOnButtons"},
      {"correlator", "Lander2D/EnableThrottleCorrelator"},  {"Southpaw", "Lander2D/EnableSouthpawControls"},
  };
  // One press flips each switch away from its initial value, which is what the comparison after
  // the relaunch looks for.
  for (const auto& [caption, cell] : switches) Press(caption);

  LaunchTouch();
  OpenMenu();
  for (const std::vector<std::string>& round : rounds) EXPECT_TRUE(Shows(round.back())) << round.back();
  for (const auto& [caption, cell] : switches) EXPECT_NE(CBM::Cell(cell).Value(), CBM::Cell(cell).InitialValue) << cell;
}

TEST_F(EntryTest, TheSettingsAnswerAFingerOnATouchScreenAndAMouseOnADesktop) {
  OpenMenu();
  // The text is awaited first because the result of FindText is dereferenced. Touch and lift fall
  // in separate frames, so the menu sees the finger go down and then come up.
  const auto tapWithAFinger = [&](std::string_view text) {
    Await(text);
    const Vec2 point = DrawList::FindText(text)->bounds.Center();
    Drive(fmt::format("touch 0 {} {}", point.x, point.y));
    RunFrames();
    Drive("lift 0");
    RunFrames(2);
  };
  tapWithAFinger("ANALOG");
  tapWithAFinger("Southpaw");
  EXPECT_EQ(CurrentControlType(), Lander2DControlType::BUTTONS);
  EXPECT_TRUE(Cells::EnableSouthpawControls().bValue());

  // The desktop half relies on the choices saved by the touch half: BUTTONS is on display because
  // the finger chose it, and both settings are brought back to where they began.
  Launch("--flavour pc --size 1280x720");
  OpenMenu();
  Press("BUTTONS");
  Press("Southpaw");
  EXPECT_EQ(CurrentControlType(), Lander2DControlType::ANALOG);
  EXPECT_FALSE(Cells::EnableSouthpawControls().bValue());
}

TEST_F(EntryTest, TheTablesRunFromLargestToSmallestAndANewPlayerHasTheDefaults) {
  EXPECT_EQ(Lander2DControlMargin::CurrentControlMargin()->Name(),
            Lander2DControlMargin::s_DefaultControlMarginFilename);
  EXPECT_EQ(Lander2DTiltDynamics::CurrentTiltDynamics()->Name(), Lander2DTiltDynamics::s_DefaultTiltDynamicsFilename);
  // The messages come in the order in which the tables are first asked for, margins before tilt,
  // and once per table although each is used again.
  EXPECT_THAT(TakeMessages(), ElementsAre("Lander2DControlMargin: found 5 defined control margin settings.",
                                          "Lander2DTiltDynamics: found 3 defined tilt dynamics settings."));
  // An index outside the table is held to its nearest end. Five margins have the indices 0 to 4,
  // so 5 yields the last one, and -3 yields the first of the tilt dynamics.
  EXPECT_EQ(Lander2DTiltDynamics::GetAvailableTiltDynamics(-3)->Name(), "3_Stunt");
  EXPECT_EQ(Lander2DControlMargin::GetAvailableControlMargins(5)->Name(), "5_Shoestring");
}

TEST_F(EntryTest, ASettingIsShownAsANumberWithoutAFormatOrWithoutAName) {
  // No feedback type is named for 7, so the second text falls back to the number inside its
  // format. The first text has no format and shows the bare value 1.
  Cells::FeedbackType().SetiValue(7);
  OpenScene(R"(
- components: [Canvas]
  children:
    - components: [Text, DisplayControlType: {cubby: Lander2D/ControlType}]
    - components: [Text, DisplayFeedbackType: {cubby: Lander2D/FeedbackType, FormatString: "is {0}"}]
)");
  EXPECT_EQ(Drive("texts"), R"(["1","is 7"])");
}

}  // namespace
}  // namespace skyhook
