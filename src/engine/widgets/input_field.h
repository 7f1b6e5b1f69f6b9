#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/widgets/widget.h"

namespace skyhook {

/// One line of text to type in. A click begins the edit; Return or a press elsewhere ends it.
class InputField : public Control {
 public:
  static void Describe(Fields<InputField>& fields);

  const std::string& Value() const { return value_; }

  /// Emits `onValueChanged` if that changes the text.
  void SetValue(std::string value);

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  std::string placeholder;
  int characterLimit = 64;  ///< for typing
  float size = 24;          ///< of the text, in units

 private:
  void OnFrame() override;
  void OnDisable() override { editing_ = false; }
  Rect DrawControl(const Painter& painter, const Rect& rect) override;

  void TakeKeys();
  void EndEdit();

  std::string value_;
  bool editing_ = false;
};

}  // namespace skyhook
