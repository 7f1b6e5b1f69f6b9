#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A named value cell. It holds one text, shows it through typed views, and tells its listeners of every write, at once
/// and whether or not the text has changed. A listener may write cells itself.
class Cubby {
 public:
  using OnValueChangedDelegate = std::function<void(Cubby&)>;

  /// A component connects in `OnEnable` and disconnects in `OnDisable`.
  class Listeners : public Signal<Cubby&> {
   public:
    using Signal::Connect;

    /// The listener is passed over from the moment that `Destroy` marks its owner.
    void Connect(const Component& owner, OnValueChangedDelegate listener);
  };

  static constexpr char ArraySeparatorCharacter = ';';

  static void Describe(Fields<Cubby>& fields);

  const std::string& Value() const { return TheData; }
  void SetValue(std::string text);

  // The typed views parse the text on every read. What does not parse reads as 0, and a bool is an int that is not 0.
  int iValue() const;
  bool bValue() const { return iValue() != 0; }
  float fValue() const;
  double dValue() const;
  void SetiValue(int value);
  void SetbValue(bool value) { SetiValue(value ? 1 : 0); }
  void SetfValue(float value);
  void SetdValue(double value);

  // Floats joined by commas. With the wrong number of them a view reads as zero, no rotation or magenta.
  Vec2 v2Value() const;
  Vec3 v3Value() const;
  Quat qValue() const;
  Color colorValue() const;
  Rect rValue() const;
  void Setv2Value(Vec2 value);
  void Setv3Value(Vec3 value);
  void SetqValue(Quat value);
  void SetcolorValue(Color value);
  void SetrValue(Rect value);

  // These neither write nor notify when the view already reads so.
  void SetValueIfDifferent(std::string text);
  void SetiValueIfDifferent(int value);
  void SetbValueIfDifferent(bool value);
  void SetfValueIfDifferent(float value);

  // The same views, chosen by the argument's type.
  void Set(std::string text) { SetValue(std::move(text)); }
  void Set(const char* text) { SetValue(text); }
  void Set(int value) { SetiValue(value); }
  void Set(float value) { SetfValue(value); }
  void Set(double value) { SetdValue(value); }
  void Set(bool value) { SetbValue(value); }
  const std::string& GetString() const { return Value(); }
  int GetInt() const { return iValue(); }
  float GetFloat() const { return fValue(); }
  double GetDouble() const { return dValue(); }
  bool GetBool() const { return bValue(); }

  /// Notifies without writing, which is all that ever happens to a signal cell.
  void Poke();
  void Clear() { SetValue(""); }
  void Reset() { SetValue(InitialValue); }
  void bToggle() { SetbValue(!bValue()); }

  // The array view. Nothing is escaped, and the empty text has no elements.
  static std::vector<std::string> ArraySplit(std::string_view text);
  static std::string ArrayJoin(const std::vector<std::string>& elements);
  static std::string ArrayAppend(std::string text, std::string_view entry);
  std::vector<std::string> GetArray() const { return ArraySplit(TheData); }
  void SetArray(const std::vector<std::string>& elements) { SetValue(ArrayJoin(elements)); }
  int GetArrayLength() const { return static_cast<int>(GetArray().size()); }

  /// Pads or cuts the array without notifying or saving.
  void SetArrayLength(int length);

  /// Outside the array a read gives the empty text and a write makes it grow.
  std::string GetArrayValue(int index) const;
  void SetArrayValue(std::string text, int index);
  int GetArrayiValue(int index) const;
  void SetArrayiValue(int value, int index);

  /// Sets the listeners of `OnChanged` aside and leaves `listener` as the only one, until `PopOnChanged`.
  void PushOnChanged(const Component& owner, OnValueChangedDelegate listener);
  void PopOnChanged();

  /// Takes the initial value or, for a saved cell, what the preferences hold.
  void LoadPersistent();
  std::string PreferenceKey() const;

  std::string ToString() const;

  std::string FullName;  ///< the group's path and the cell's name, joined by "/"
  std::string TheData;   ///< the text itself; writing it here tells nobody
  std::string InitialValue;
  bool Save = false;  ///< kept between runs
  std::string Comments;
  bool DebugBreak = false;    ///< every write logs a warning, which is a place for a breakpoint
  bool DebugLogging = false;  ///< every write is logged with the old and the new text

  Listeners OnChanged;
  Listeners OnChangedOnceOnly;

 private:
  std::vector<Listeners> onChangedStack_;
};

}  // namespace skyhook
