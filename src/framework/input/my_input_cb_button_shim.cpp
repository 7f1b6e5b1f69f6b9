/*
 * Polls one chosen button of MyInput in each frame and, on its press edge, writes a text into the
 * cell that the reference names, or into the user intent cell.
 */
#include "framework/input/my_input_cb_button_shim.h"

#include "engine/widgets/button.h"
#include "framework/input/my_input.h"

namespace skyhook {

void MyInputCBButtonShim::Describe(Fields<MyInputCBButtonShim>& fields) {
  fields.Add("cubby", &MyInputCBButtonShim::cubby);
  fields.Add("ButtonToObserve", &MyInputCBButtonShim::ButtonToObserve);
  fields.Add("Output", &MyInputCBButtonShim::Output);
  fields.Add("SendObjectName", &MyInputCBButtonShim::SendObjectName);
}

void MyInputCBButtonShim::OnPlaced() {
  // Placing the component replaces the member's initial ACCEPT.
  ButtonToObserve = WhichButton::BUTTON1;
  // Beside a Button widget the object's name is sent, and Output is then ignored.
  SendObjectName = GetComponent<Button>() != nullptr;
}

void MyInputCBButtonShim::OnFrame() {
  if (WasPressed()) cubby.OrUserIntent().SetValue(TextToWrite());
}

bool MyInputCBButtonShim::WasPressed() const {
  switch (ButtonToObserve) {
    case WhichButton::ACCEPT: return MyInput::Instance()->AcceptButtonDown();
    case WhichButton::BUTTON1: return MyInput::Instance()->Button1Down();
    case WhichButton::BUTTON2: return MyInput::Instance()->Button2Down();
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return false;
}

std::string MyInputCBButtonShim::TextToWrite() const {
  if (SendObjectName) return Object().Name();
  return Output.empty() ? NameOf(ButtonToObserve) : Output;
}

}  // namespace skyhook
