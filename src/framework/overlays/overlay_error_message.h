#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Tells the player that a screen could not be built, and why. It stays until its scene ends.
class OverlayErrorMessage : public Component {
 public:
  static OverlayErrorMessage& Attach(std::string detail);
  static void Describe(Fields<OverlayErrorMessage>& fields) { fields.Add("message", &OverlayErrorMessage::message); }

  std::string message;

 private:
  void OnGui() override;
};

}  // namespace skyhook
