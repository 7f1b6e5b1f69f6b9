/*
 * Handles the answer to the quit question for two kinds of input. The touch screen draws its own
 * panel and buttons and reads the keyboard, while the television screen only reads the controller.
 * Both end in the same two shared methods, which play the accept sound and then either quit after
 * a delay or go back to the menu.
 */
#include "frontend/menus/quitapp.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/my_input.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "framework/timers/timers.h"
#include "frontend/menus/main_menu_shell.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook {
namespace {

constexpr float kQuitDelaySeconds = 0.5f;

}  // namespace

void QuitConfirmation::DoQuit() {
  AUDIO::PlayAccept();
  // The wait runs on an object of its own, so a scene load within the half second ends it and
  // nothing quits.
  CallAfterDelay::Create(kQuitDelaySeconds, Application::Quit);
}

void QuitConfirmation::ReturnToMainMenu() {
  AUDIO::PlayAccept();
  STATE::GotoScene(mainmenu::s_Mainmenu2018);
}

void QuitConfirmation::OnStart() { CreateMenuStarfield(); }

void quitapp_touch::OnFrame() {
  if (Input::KeyDown(Key::Y) || Input::KeyDown(Key::Return)) DoQuit();
  if (Input::KeyDown(Key::N) || Input::KeyDown(Key::Escape)) DoReturnToGame();
}

void quitapp_touch::OnGui() {
  DrawMenuPanel(MR::SR(0.12f, 0.19f, 0.76f, 0.48f));
  const Rect question = MR::SR(0.2f, 0.2f, 0.6f, 0.14f);
  Gui::Label(question, "Confirm Quit Skyhook?", OurStyles::LABELCJ(20));

  DrawLogo(question.Moved(0, 0.85f * question.height));

  const Rect no{question.x, question.y + 2 * question.height, 0.4f * question.width, question.height};
  // Moving by the leftover width lines the right edges up: in shares of the question's width,
  // "No!" covers 0 to 0.4 and "Yes" 0.6 to 1.
  const Rect yes = no.Moved(question.width - no.width, 0);
  if (Gui::Button(no, "No!", OurStyles::BUTTONBASE(20))) DoReturnToGame();
  if (Gui::Button(yes, "Yes", OurStyles::BUTTONBASE(20))) DoQuit();
}

void quitapp_tv::OnFrame() {
  const MyInput& input = *MyInput::Instance();
  if (input.EscapeButtonDown() || input.Button2Down()) GotoMenu();
  if (input.AcceptButtonDown()) DoQuit();
}

}  // namespace skyhook
