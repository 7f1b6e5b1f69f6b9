/*
 * Turns clicks, keys and widget edits into cell writes, and cell writes back into clicks and
 * widget states. The `CubbyListener` classes do their wiring in `OnEnable` and then only react,
 * while the two keyboard classes poll `Input` in `OnFrame`. Reports of an intent go through
 * `OrUserIntent()`, which stands in when no cell is configured. The slider, toggle and input field
 * are tied to their cell in both directions, so the order in which they show the cell and start
 * listening matters.
 */
#include "cubby/bindings/user_intent.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace skyhook {

void IntentReport::Describe(Fields<IntentReport>& fields) {
  fields.Add("cbUI", &IntentReport::cbUI);
  fields.Add("ValueToSet", &IntentReport::ValueToSet);
}

void IntentReport::SendFrom(const SceneObject& object) const {
  // An empty `ValueToSet` means the object's name, so this can never report an empty text.
  cbUI.OrUserIntent().SetValue(ValueToSet.empty() ? object.Name() : ValueToSet);
}

void CBUserIntentButton::OnEnable() {
  Listen(RequireComponent<Button>(), &Button::onClick, [this] { SendFrom(Object()); });
}

void CBButtonProxy::Describe(Fields<CBButtonProxy>& fields) {
  fields.Add("cbUI", &CBButtonProxy::cbUI);
  fields.Add("ValueToWatchFor", &CBButtonProxy::ValueToWatchFor);
}

void CBButtonProxy::OnEnable() {
  const Ref<Button> button = RequireComponent<Button>();
  // A cell notifies on every write, even of the text it already holds, so writing the awaited
  // value twice clicks the button twice.
  Listen(cbUI.OrUserIntent(), [this, button] {
    if (cbUI.OrUserIntent().Value() == ValueToWatchFor) button->onClick.Emit();
  });
}

void CBButtonIncrement::Describe(Fields<CBButtonIncrement>& fields) {
  fields.Add("cubby", &CBButtonIncrement::cubby);
  fields.Add("LimitValue", &CBButtonIncrement::LimitValue);
  fields.Add("cbLimitValue", &CBButtonIncrement::cbLimitValue);
}

void CBButtonIncrement::OnEnable() {
  Listen(RequireComponent<Button>(), &Button::onClick, [this] { Increment(); });
}

void CBButtonIncrement::Increment() const {
  // A limit cell wins over `LimitValue` even when its text does not parse. It then reads as 0,
  // which counts without a limit.
  const int limit = cbLimitValue ? cbLimitValue->iValue() : LimitValue;
  // Widened before the addition, because 2147483647 + 1 would overflow an int.
  const int64_t next = int64_t{cubby->iValue()} + 1;
  // The limit itself is never stored: with a limit of 3 the cell runs 0, 1, 2 and then 0 again. A
  // cell already at or past the limit, say at 7, also goes back to 0.
  cubby->SetValue(std::to_string(limit <= 0 || next < limit ? next : 0));
}

void CBUserIntentKeyboard::Describe(Fields<CBUserIntentKeyboard>& fields) {
  fields.Add("cubby", &CBUserIntentKeyboard::cubby);
  fields.Add("KeysToTrack", &CBUserIntentKeyboard::KeysToTrack);
  fields.Add("Activity", &CBUserIntentKeyboard::Activity);
  fields.Add("Output", &CBUserIntentKeyboard::Output);
  fields.Add("InvokeButtonOnClick", &CBUserIntentKeyboard::InvokeButtonOnClick);
  fields.Add("SendObjectName", &CBUserIntentKeyboard::SendObjectName);
}

void CBUserIntentKeyboard::OnFrame() {
  // The order of `KeysToTrack` decides between keys that act in the same frame. The later ones are
  // dropped for that frame, not queued.
  const auto key = std::ranges::find_if(KeysToTrack, [this](Key each) { return Acts(each); });
  if (key == KeysToTrack.end()) return;
  // An explicit false reports to the cell even if the object has a button. With `HOLD`, either
  // branch runs again in each frame that the key stays down.
  if (InvokeButtonOnClick.value_or(GetComponent<Button>() != nullptr)) {
    RequireComponent<Button>().onClick.Emit();
  } else {
    cubby.OrUserIntent().SetValue(ValueFor(*key));
  }
}

bool CBUserIntentKeyboard::Acts(Key key) const {
  switch (Activity) {
    case KeyActivity::DOWN: return Input::KeyDown(key);
    case KeyActivity::UP: return Input::KeyUp(key);
    default: return Input::KeyHeld(key);
  }
}

std::string CBUserIntentKeyboard::ValueFor(Key key) const {
  // The object's name beats `Output`, which beats the key's own name.
  if (SendObjectName) return Object().Name();
  return Output.empty() ? NameOf(key) : Output;
}

void CBUserIntentKeyUpDown::Describe(Fields<CBUserIntentKeyUpDown>& fields) {
  fields.Add("cubby", &CBUserIntentKeyUpDown::cubby);
  fields.Add("KeysToTrackPositive", &CBUserIntentKeyUpDown::KeysToTrackPositive);
  fields.Add("KeysToTrackNegative", &CBUserIntentKeyUpDown::KeysToTrackNegative);
}

void CBUserIntentKeyUpDown::OnFrame() {
  float direction = 0;
  if (std::ranges::any_of(KeysToTrackPositive, Input::KeyHeld)) direction = 1;
  // Tested second so that it overwrites the 1: with keys of both sides held, the result is -1.
  if (std::ranges::any_of(KeysToTrackNegative, Input::KeyHeld)) direction = -1;
  // Runs every frame, so a plain `SetfValue` would notify the listeners each time. This way they
  // hear only of a change of direction.
  cubby->SetfValueIfDifferent(direction);
}

void CBUserIntentInputField::Describe(Fields<CBUserIntentInputField>& fields) {
  fields.Add("CBUI", &CBUserIntentInputField::CBUI);
  fields.Add("SignalPayloadInsteadOfName", &CBUserIntentInputField::SignalPayloadInsteadOfName);
  fields.Add("cubbyPayload", &CBUserIntentInputField::cubbyPayload);
}

void CBUserIntentInputField::OnEnable() {
  const Ref<InputField> field = RequireComponent<InputField>();
  Listen(*field, &InputField::onValueChanged, [this](const std::string& text) { cubbyPayload->SetValue(text); });
  Listen(*field, &InputField::onEndEdit, [this](const std::string& text) {
    // The payload is written before the report, so that a listener of the intent cell already
    // finds the final text in it.
    cubbyPayload->SetValue(text);
    CBUI.OrUserIntent().SetValue(SignalPayloadInsteadOfName ? text : Object().Name());
  });
  const auto show = [this, field] { field->SetValue(cubbyPayload->Value()); };
  Listen(*cubbyPayload, show);
  // The cell wins at the start: whatever text the field held before is replaced by the payload.
  show();
}

void CBUserIntentSlider::OnEnable() {
  const Ref<Slider> slider = RequireComponent<Slider>();
  const auto show = [this, slider] { slider->SetValue(cubby->fValue()); };
  // Shown before the slider is listened to, so that setting it up from the cell cannot write the
  // cell in turn.
  show();
  Listen(*slider, &Slider::onValueChanged, [this](float value) { cubby->SetfValue(value); });
  Listen(*cubby, show);
}

void CBUserIntentToggle::OnEnable() {
  const Ref<Toggle> toggle = RequireComponent<Toggle>();
  const auto show = [this, toggle] { toggle->SetIsOn(cubby->bValue()); };
  // As with the slider, the first showing comes before the listening. An int such as 5 shows as on
  // and stays in the cell until the toggle changes, which writes 1 or 0.
  show();
  Listen(*toggle, &Toggle::onValueChanged, [this](bool isOn) { cubby->SetbValue(isOn); });
  Listen(*cubby, show);
}

}  // namespace skyhook
