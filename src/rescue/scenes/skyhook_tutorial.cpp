/*
 * Teaches the ship's controls as a series of captions, each acted out by the TutorialHands
 * component, and then loads the playing scene. OnStart decides whether there is anything to teach
 * and starts the Teach routine, which walks through the lessons. The routine and the input
 * handlers meet in promptNext_: Teach sets it and waits, and Next clears it to let the routine
 * move on. Once finished_ is set, the same buttons and keys repeat the lessons or start the
 * mission.
 */
#include "rescue/scenes/skyhook_tutorial.h"

#include <span>

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "frontend/startup/loading.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

using enum TutorialHands::Gesture;

struct Lesson {
  std::string_view text;
  std::optional<TutorialHands::Gesture> gesture;  ///< with none, the last one goes on
  float secondsToWatch;                           ///< before the player is offered the next
};

// The third lesson names no gesture, so the finger keeps sweeping sideways from the second without
// starting over.
constexpr Lesson kOneEngineLessons[] = {
    {"Use one one finger to control\nyour ship's single engine.", Enter, TutorialHands::kSlideSeconds},
    {"Move finger left/right for\nvectored thrust steering.", OneFingerLeftRight, 1},
    {"Control is similar to an\noutboard motor vessel (boat).", std::nullopt, 1},
    {"Move finger up/down for\nengine power setting.", OneFingerUpDown, 1},
};

// Two seconds show at least one full round of each thumb gesture: 1.2 s for the thumbs in turn,
// 0.8 s for a joint press.
constexpr Lesson kTwoEngineLessons[] = {
    {"Place thumbs over outer buttons", Enter, TutorialHands::kSlideSeconds},
    {"Use thumbs separately to turn", ThumbsInTurn, 2},
    {"Use thumbs together to go straight", ThumbsTogether, 2},
    {"Or press center button to go straight.\nCenter button is the same as both.", ThumbOnCenter, 2},
};

constexpr int kTitleSize = 32;
constexpr int kTextSize = 16;

bool LessonsAreDue() { return configure::hasTouch() && SETTINGS::SkyhookDifficulty() <= SkyhookDifficultyType::CASUAL; }

}  // namespace

void skyhook_tutorial::DoProceed() { Loading::GotoLevel("skyhook_playing"); }

void skyhook_tutorial::DoRepeatOrSkip() { finished_ ? STATE::GotoScene(std::nullopt) : DoProceed(); }

void skyhook_tutorial::Next() {
  if (finished_) return DoProceed();
  promptNext_ = false;
}

void skyhook_tutorial::OnStart() {
  // Comes before the early return, so the timer is also reset when the lessons are passed over.
  STATE::ResetMissionTimer();
  if (!LessonsAreDue()) {
    Destroy(*this);
    return DoProceed();
  }
  Escape::AttachToMenu(Object(),
                       SETTINGS::OnlyOnePossibility() ? mainmenu::s_Mainmenu2018 : mainmenu::s_SkyhookGameMenu);

  const int engines = SETTINGS::EngineCount();
  if (engines != 1 && engines != 2) return;
  STATE::combatControlType = CombatControlType::NO_COMBAT;
  SkyhookUIButtons::KeepOnScreen(Object(),
                                 engines == 1 ? SkyhookControlType::BOTTOM_SLIDER : SkyhookControlType::DUAL_BUTTONS);
  // Teach reads oneFinger through hands_ to pick its lessons, so both have to be set before it
  // runs.
  hands_ = Object().AddComponent<TutorialHands>();
  hands_->oneFinger = engines == 1;
  Run(Teach());
}

Routine skyhook_tutorial::Teach() {
  // Both lists have four entries, so the choice between them is still an array that span can
  // measure. With unequal lengths it would decay to a pointer and not compile.
  const std::span lessons(hands_->oneFinger ? kOneEngineLessons : kTwoEngineLessons);
  co_await NextFrame();
  for (const Lesson& lesson : lessons) {
    helpText_ = lesson.text;
    if (lesson.gesture) hands_->Perform(*lesson.gesture);
    co_await Seconds(lesson.secondsToWatch);
    // The prompt goes up only when the watching time is over; the loop then idles frame by frame
    // until Next clears the flag.
    for (promptNext_ = true; promptNext_;) co_await NextFrame();
  }
  helpText_ = "That's it! Go fly now!";
  hands_->Perform(Leave);
  // The routine ends here with the prompt left up, because Next no longer clears it once finished_
  // is set.
  finished_ = promptNext_ = true;
}

void skyhook_tutorial::OnFrame() {
  if (Input::KeyDown(Key::Q) || Input::KeyDown(Key::R) || Input::KeyDown(Key::S)) DoRepeatOrSkip();
  // Unlike skipping, which works at any moment, going on has to wait for the prompt.
  if (Input::KeyDown(Key::Return) && promptNext_) Next();
}

void skyhook_tutorial::OnGui() {
  if (!hands_) return;
  const Rect title = MR::SR(0.1f, 0.05f, 0.8f, 0.09f);
  const float line = title.height;
  Gui::Label(title, "How to fly!", OurStyles::LABELCJ(kTitleSize));
  Gui::Label(title.Moved(0, line),
             hands_->oneFinger ? "Use One Finger\nFor One Engine" : "Use Two Thumbs\nFor Two Engines",
             OurStyles::LABELCJ(kTextSize));
  Gui::SetTint(UIEffects::Glowy());
  Gui::Label({0, title.y + 3 * line, Screen::Size().x, line}, helpText_, OurStyles::LABELCJ(kTextSize));
  // Keeps the glow of the help text from colouring the buttons.
  Gui::SetTint(kWhite);
  DrawButtons({0, title.y + 5 * line, Screen::Size().x, 1.5f * line});
}

void skyhook_tutorial::DrawButtons(const Rect& row) {
  const Rect left{0.1f * row.width, row.y, 0.3f * row.width, row.height};
  if (Gui::Button(left, finished_ ? "REPEAT" : "SKIP", OurStyles::BUTTONBASE(kTextSize))) {
    AUDIO::PlayAccept();
    DoRepeatOrSkip();
  }
  if (!promptNext_) return;
  // On a row 1000 wide, the left button covers 100 to 400 and this one 600 to 900.
  const Rect right = left.Moved(row.width / 2, 0);
  // The button has no text of its own, since the wiggling label is drawn over it below.
  if (Gui::Button(right, "", OurStyles::BUTTONBASE(kTextSize))) {
    AUDIO::PlayAccept();
    Next();
  }
  UIEffects::WigglingLabel(right, finished_ ? "PLAY!" : "NEXT", OurStyles::LABELCJ(kTextSize));
}

}  // namespace skyhook
