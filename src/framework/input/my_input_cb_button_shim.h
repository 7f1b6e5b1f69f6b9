#pragma once

#include <string>

#include "cubby/cubby_ref.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Writes a text into a cell, "UserIntent" by default, when a controller button is pressed.
class MyInputCBButtonShim : public Component {
 public:
  enum class WhichButton { ACCEPT, BUTTON1, BUTTON2 };

  static void Describe(Fields<MyInputCBButtonShim>& fields);

  CubbyRef cubby;
  WhichButton ButtonToObserve = WhichButton::ACCEPT;
  std::string Output;           ///< empty means the name of `ButtonToObserve`
  bool SendObjectName = false;  ///< wins over `Output`

 private:
  void OnPlaced() override;
  void OnFrame() override;

  bool WasPressed() const;
  std::string TextToWrite() const;
};
ENUM_NAMES(MyInputCBButtonShim::WhichButton, ACCEPT, BUTTON1, BUTTON2)

}  // namespace skyhook
