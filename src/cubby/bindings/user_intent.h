#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cubby/bindings/cubby_binding.h"
#include "engine/input/key.h"

namespace skyhook {

/// What a control reports, and where to: by default its object's name, into "UserIntent".
struct IntentReport {
  static void Describe(Fields<IntentReport>& fields);

  void SendFrom(const SceneObject& object) const;

  CubbyRef cbUI;
  std::string ValueToSet;
};

/// Reports the clicks of its object's button.
class CBUserIntentButton : public CubbyListener, public IntentReport {
 private:
  void OnEnable() override;
};

/// Clicks its object's button whenever `ValueToWatchFor` is written.
class CBButtonProxy : public CubbyListener {
 public:
  static void Describe(Fields<CBButtonProxy>& fields);

  CubbyRef cbUI;  ///< "UserIntent" unless set
  std::string ValueToWatchFor;

 private:
  void OnEnable() override;
};

/// Counts a cell up at each click of its object's button, and back to 0 at the limit. A limit of 0 is none.
class CBButtonIncrement : public CubbyListener {
 public:
  static void Describe(Fields<CBButtonIncrement>& fields);

  CubbyRef cubby;
  int LimitValue = 3;
  CubbyRef cbLimitValue;  ///< when set, it holds the limit

 private:
  void OnEnable() override;
  void Increment() const;
};

/// Reports the first of its keys that acts in a frame, or clicks its object's button for it.
class CBUserIntentKeyboard : public Component {
 public:
  enum class KeyActivity { DOWN, UP, HOLD };

  static void Describe(Fields<CBUserIntentKeyboard>& fields);

  CubbyRef cubby;  ///< "UserIntent" unless set
  std::vector<Key> KeysToTrack{Key::Return, Key::Space};
  KeyActivity Activity = KeyActivity::DOWN;
  std::string Output;                       ///< the key's name unless set
  std::optional<bool> InvokeButtonOnClick;  ///< unless set, whether the object has a button
  bool SendObjectName = false;

 private:
  void OnFrame() override;
  bool Acts(Key key) const;
  std::string ValueFor(Key key) const;
};

ENUM_NAMES(CBUserIntentKeyboard::KeyActivity, DOWN, UP, HOLD)

/// Keeps a cell at 1, -1 or 0 by the keys that are held. The negative ones win.
class CBUserIntentKeyUpDown : public Component {
 public:
  static void Describe(Fields<CBUserIntentKeyUpDown>& fields);

  CubbyRef cubby;
  std::vector<Key> KeysToTrackPositive{Key::UpArrow};
  std::vector<Key> KeysToTrackNegative{Key::DownArrow};

 private:
  void OnFrame() override;
};

/// Keeps its object's input field and `cubbyPayload` equal, and reports the end of an edit.
class CBUserIntentInputField : public CubbyListener {
 public:
  static void Describe(Fields<CBUserIntentInputField>& fields);

  CubbyRef CBUI;  ///< "UserIntent" unless set
  bool SignalPayloadInsteadOfName = false;
  CubbyRef cubbyPayload;

 private:
  void OnEnable() override;
};

/// Keeps its object's slider and a float cell equal.
class CBUserIntentSlider : public CubbyListener {
 public:
  static void Describe(Fields<CBUserIntentSlider>& fields) { fields.Add("cubby", &CBUserIntentSlider::cubby); }

  CubbyRef cubby;

 private:
  void OnEnable() override;
};

/// Keeps its object's toggle and a bool cell equal.
class CBUserIntentToggle : public CubbyListener {
 public:
  static void Describe(Fields<CBUserIntentToggle>& fields) { fields.Add("cubby", &CBUserIntentToggle::cubby); }

  CubbyRef cubby;

 private:
  void OnEnable() override;
};

}  // namespace skyhook
