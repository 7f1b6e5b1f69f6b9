/*
 * Runs a routine that waits for a tap, fills `STATE` with a made-up mission, has it scored and
 * opens the result screen. `OnGui` draws `prompt_` until the routine clears it.
 */
#include "testscenes/modes/ztestonly_missioncompleted.h"

#include "engine/base/random.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "rescue/mission/score.h"
#include "rescue/state/flight_state.h"

namespace skyhook {

void STATE::SynthesizeTestScoreValues() {
  MissionDescription = "Line 1 description\nLine 2 description\nLine 3 description.";
  UnlockMessage = "Unlocked the next mode\nI will tell you about!";
  MissionElapsedTime = Random::Float(70, 100);
  ImpactCounter = 3;
}

Routine ztestonly_missioncompleted::Simulate() {
  esc_ = Escape::AttachToMenu(Object());
  STATE::ResetMissionTimer();

  prompt_ = "Tap to complete a\nsimulated mission!";
  // A press in the frame that the routine starts in does not count, as polling begins a frame
  // later.
  co_await NextFrame();
  while (!Tapped()) co_await NextFrame();
  prompt_.clear();

  STATE::SynthesizeTestScoreValues();
  STATE::CalculateFinalScore();
  STATE::GotoScene(mainmenu::s_SkyhookMissionComplete);
}

bool ztestonly_missioncompleted::Tapped() const {
  // A press on the escape button must not complete the mission too. `esc_` is set before the first
  // poll.
  return Input::KeyDown(Key::Return) || (Input::PointerDown() && !esc_->r.Contains(Input::PointerGuiPosition()));
}

void ztestonly_missioncompleted::OnGui() {
  if (!prompt_.empty()) Gui::Label(MR::SR(0.1f, 0.2f, 0.8f, 0.1f), prompt_, OurStyles::LABELCJ(14));
}

}  // namespace skyhook
