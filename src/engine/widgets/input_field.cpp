/*
 * Edits one line of UTF-8 text. OnFrame starts and ends the edit and takes the keys, while
 * DrawControl paints the text as it stands, and `editing_` links the two. Typing goes through
 * SetValue, so it raises the same signal as a change made by code.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/gui/utf8.h"
#include "engine/input/input.h"

namespace skyhook {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kCaretWidthUnits = 2;
constexpr float kCaretBlinkSeconds = 1;

std::string WithoutLastCharacter(const std::string& text) {
  // Counts characters and not bytes, so a two-byte letter goes in one step. Empty text returns
  // early because its size less one would wrap around.
  return text.empty() ? text : std::string(Utf8::Prefix(text, Utf8::Decode(text).size() - 1));
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
  fields.Include<Control>();
  fields.Add("value", &InputField::value_);
  fields.Add("placeholder", &InputField::placeholder);
  fields.Add("characterLimit", &InputField::characterLimit);
  fields.Add("size", &InputField::size);
}

void InputField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = value;
  // The new text is stored first, so a listener that sets the same text again returns at once. The
  // local copy is sent, which a listener's own change to the field cannot alter.
  onValueChanged.Emit(value);
}

void InputField::OnFrame() {
  if (editing_) {
    // Keys come before the check for the end, so text typed in the same frame as Return is kept.
    TakeKeys();
    if (Input::KeyDown(Key::Return) || GuiPointer::PressedOutside(Id()) || !interactable) EndEdit();
  } else {
    editing_ = WasClicked();
  }
}

void InputField::TakeKeys() {
  std::string edited = value_;
  // Text that code has set beyond the limit is not cut: with a limit of 64 and 80 characters
  // present, typing may keep 80 but not add to them.
  const size_t limit = std::max<size_t>(characterLimit, Utf8::Decode(value_).size());
  for (char byte : Input::TypedText()) {
    edited = byte == '\b' ? WithoutLastCharacter(edited) : edited + byte;
  }
  // The frame's keys are worked into a copy first, so listeners hear of one change at most, and of
  // none if a letter was typed and erased.
  SetValue(std::string(Utf8::Prefix(edited, limit)));
}

void InputField::EndEdit() {
  editing_ = false;
  onEndEdit.Emit(std::string(value_));
}

Rect InputField::DrawControl(const Painter& painter, const Rect& rect) {
  const GuiSkin& skin = GuiSkin::Base();
  GuiStyle style = skin.field;
  style.fontSize = static_cast<int>(std::lround(size * painter.unit));
  painter.DrawFace(rect, style.FaceFor(editing_ ? ControlState::Pressed : State()));

  const Rect content = painter.Padded(rect, style);
  if (value_.empty() && !editing_) {
    painter.Tinted(kWhite.WithAlpha(kPlaceholderAlpha)).DrawText(content, placeholder, style);
    return content;
  }
  const Rect written = painter.DrawText(content, value_, style);
  // The caret shows for the first half of each period.
  if (editing_ && Repeat(Clock::UnscaledTime(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2) {
    const float width = kCaretWidthUnits * painter.unit;
    painter.Tinted(skin.accent).DrawPicture({written.XMax() + width, written.y, width, written.height}, nullptr);
  }
  return content;
}

}  // namespace skyhook
