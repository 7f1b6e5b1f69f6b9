/*
 * Implements the cell around one text, `TheData`, which the typed and array views parse on each
 * read and format on each write. The setters lead to `SetValue`, which stores the text, has a
 * saved cell marked for writing and then notifies through `Poke`. `SetArrayLength` and the first
 * step of `LoadPersistent` assign the text directly and so skip all of that. As listeners run
 * inside the write, they can write cells again before the outer call returns.
 */
#include "cubby/cubby.h"

#include <stdexcept>
#include <utility>

#include "cubby/cbm.h"
#include "cubby/cubby_formatting.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/preferences/preferences.h"

namespace skyhook {
namespace {

constexpr std::string_view kPreferenceStorePrefix = "DataBag_";

/// Empty unless the text has exactly `count` parts.
std::vector<float> ReadFloats(std::string_view text, size_t count) {
  const std::vector<std::string> parts = Split(text, ',');
  std::vector<float> floats;
  if (parts.size() != count) return floats;
  for (const std::string& part : parts) floats.push_back(CubbyFormatting::FloatFromHexString(part));
  return floats;
}

std::string WriteFloats(std::initializer_list<float> floats) {
  std::vector<std::string> parts;
  for (float value : floats) parts.push_back(CubbyFormatting::FloatToHexString(value));
  return Join(parts, ",");
}

}  // namespace

void Cubby::Listeners::Connect(const Component& owner, OnValueChangedDelegate listener) {
  // The lambda keeps a reference to the owner, so the connection must be gone before the owner's
  // memory is. The check covers only the time in which the owner is marked as destroyed but still
  // exists.
  Signal::Connect(owner, [&owner, listener = std::move(listener)](Cubby& cubby) {
    if (!owner.IsDestroyed()) listener(cubby);
  });
}

void Cubby::Describe(Fields<Cubby>& fields) {
  fields.Add("FullName", &Cubby::FullName);
  fields.Add("InitialValue", &Cubby::InitialValue);
  fields.Add("Save", &Cubby::Save);
  fields.Add("Comments", &Cubby::Comments);
  fields.Add("DebugBreak", &Cubby::DebugBreak);
  fields.Add("DebugLogging", &Cubby::DebugLogging);
}

void Cubby::SetValue(std::string text) {
  // Logged before the assignment, while the old text is still there.
  if (DebugLogging) Log::Info("Cubby {} changed: '{}' to '{}'", FullName, TheData, text);
  if (DebugBreak) Log::Warning("Cubby {}: set to DebugBreak", FullName);
  TheData = std::move(text);
  // Before the listeners, so that one that throws cannot keep the value from being saved.
  if (Save) CBM::SetDirty();
  Poke();
}

int Cubby::iValue() const { return ParseInt(TheData).value_or(0); }
float Cubby::fValue() const { return CubbyFormatting::FloatFromHexString(TheData); }
double Cubby::dValue() const { return CubbyFormatting::DoubleFromHexString(TheData); }

void Cubby::SetiValue(int value) { SetValue(std::to_string(value)); }
void Cubby::SetfValue(float value) { SetValue(CubbyFormatting::FloatToHexString(value)); }
void Cubby::SetdValue(double value) { SetValue(CubbyFormatting::DoubleToHexString(value)); }

Vec2 Cubby::v2Value() const {
  const std::vector<float> xy = ReadFloats(TheData, 2);
  return xy.empty() ? Vec2(0) : Vec2(xy[0], xy[1]);
}

Vec3 Cubby::v3Value() const {
  const std::vector<float> xyz = ReadFloats(TheData, 3);
  return xyz.empty() ? kZero : Vec3(xyz[0], xyz[1], xyz[2]);
}

Quat Cubby::qValue() const {
  const std::vector<float> xyzw = ReadFloats(TheData, 4);
  // The text holds x, y, z, w, as `SetqValue` writes them, but the constructor takes w first.
  return xyzw.empty() ? kNoRotation : Quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

Color Cubby::colorValue() const {
  // Three parts are a colour without alpha, which is left to the default of `Color`.
  // `SetcolorValue` writes four, so its texts take the second path.
  if (const std::vector<float> rgb = ReadFloats(TheData, 3); !rgb.empty()) return {rgb[0], rgb[1], rgb[2]};
  const std::vector<float> rgba = ReadFloats(TheData, 4);
  return rgba.empty() ? kMagenta : Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

Rect Cubby::rValue() const {
  const std::vector<float> box = ReadFloats(TheData, 4);
  return box.empty() ? Rect{} : Rect{box[0], box[1], box[2], box[3]};
}

void Cubby::Setv2Value(Vec2 value) { SetValue(WriteFloats({value.x, value.y})); }
void Cubby::Setv3Value(Vec3 value) { SetValue(WriteFloats({value.x, value.y, value.z})); }
void Cubby::SetqValue(Quat value) { SetValue(WriteFloats({value.x, value.y, value.z, value.w})); }
void Cubby::SetcolorValue(Color value) { SetValue(WriteFloats({value.r, value.g, value.b, value.a})); }
void Cubby::SetrValue(Rect value) { SetValue(WriteFloats({value.x, value.y, value.width, value.height})); }

void Cubby::SetValueIfDifferent(std::string text) {
  // Compares texts, not meanings: "1" and "01" differ here, although both are the same int.
  if (text != TheData) SetValue(std::move(text));
}

void Cubby::SetiValueIfDifferent(int value) {
  // Compares the parsed view, so 0 is not written over an empty or unreadable text, which reads as
  // 0 already.
  if (value != iValue()) SetiValue(value);
}

void Cubby::SetbValueIfDifferent(bool value) {
  // A cell that holds 5 already reads as true, so setting true leaves the 5 in place.
  if (value != bValue()) SetbValue(value);
}

void Cubby::SetfValueIfDifferent(float value) {
  // NaN is unequal even to itself, so it is written and notified each time.
  if (value != fValue()) SetfValue(value);
}

void Cubby::Poke() {
  OnChanged.Emit(*this);
  // The list is emptied before it is called. A once-only listener that writes the cell is
  // therefore not called again by that write, and one that connects anew waits for the next.
  std::exchange(OnChangedOnceOnly, {}).Emit(*this);
}

std::vector<std::string> Cubby::ArraySplit(std::string_view text) {
  return text.empty() ? std::vector<std::string>{} : Split(text, ArraySeparatorCharacter);
}

std::string Cubby::ArrayJoin(const std::vector<std::string>& elements) {
  // A view of exactly one character, as the constant has no terminating zero.
  return Join(elements, {&ArraySeparatorCharacter, 1});
}

std::string Cubby::ArrayAppend(std::string text, std::string_view entry) {
  // The text is already joined, so it can pass as a single element: "a;b" and "c" give "a;b;c".
  return ArrayJoin({std::move(text), std::string(entry)});
}

void Cubby::SetArrayLength(int length) {
  // Without this check a negative length would turn into a huge unsigned size in `resize`.
  if (length < 0) throw std::invalid_argument("an array's length cannot be negative");
  std::vector<std::string> elements = GetArray();
  // New elements are empty: "a;b" at length 4 becomes "a;b;;".
  elements.resize(length);
  TheData = ArrayJoin(elements);
}

std::string Cubby::GetArrayValue(int index) const {
  const std::vector<std::string> elements = GetArray();
  // `std::ssize` is signed, which keeps the comparison with an int index free of unsigned
  // conversion.
  return index >= 0 && index < std::ssize(elements) ? elements[index] : "";
}

void Cubby::SetArrayValue(std::string text, int index) {
  // A negative index is ignored without a notification.
  if (index < 0) return;
  std::vector<std::string> elements = GetArray();
  // Fills the gap with empty elements: writing "x" at index 3 of "a;b" gives "a;b;;x".
  if (index >= std::ssize(elements)) elements.resize(index + 1);
  elements[index] = std::move(text);
  SetArray(elements);
}

int Cubby::GetArrayiValue(int index) const { return ParseInt(GetArrayValue(index)).value_or(0); }
void Cubby::SetArrayiValue(int value, int index) { SetArrayValue(std::to_string(value), index); }

void Cubby::PushOnChanged(const Component& owner, OnValueChangedDelegate listener) {
  // Pushes can be nested, each setting aside the list before it. `OnChangedOnceOnly` is not
  // touched, so its listeners still hear of writes meanwhile.
  onChangedStack_.push_back(std::exchange(OnChanged, {}));
  OnChanged.Connect(owner, std::move(listener));
}

void Cubby::PopOnChanged() {
  if (onChangedStack_.empty()) return;
  // Replaces the whole list, so listeners that connected to `OnChanged` since the push are dropped
  // as well.
  OnChanged = std::move(onChangedStack_.back());
  onChangedStack_.pop_back();
}

void Cubby::LoadPersistent() {
  TheData = InitialValue;
  // The initial value serves as the default when nothing is stored under the key. Going through
  // `SetValue` notifies listeners and marks the registry dirty, whereas loading an unsaved cell is
  // silent.
  if (Save) SetValue(Preferences::GetString(PreferenceKey(), InitialValue));
}

// The key contains the full name, so a renamed cell no longer finds the text saved under its old
// one.
std::string Cubby::PreferenceKey() const { return std::string(kPreferenceStorePrefix) + FullName; }

std::string Cubby::ToString() const {
  // The short name is the last part of the path, for example "IsTouch" for "Config/IsTouch".
  return Format("[Cubby: name={0}, FullName={1}, Value={2}, iValue={3}, fValue={4}, bValue={5}]",
                Split(FullName, '/').back(), FullName, TheData, iValue(), fValue(), bValue());
}

}  // namespace skyhook
