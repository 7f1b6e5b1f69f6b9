#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Tells a beginner, on a small panel, what to do next.
class CMCoach : public Component {
 public:
  static void Describe(Fields<CMCoach>& fields);

  // While the rocket waits for the first command, by the kind of control.
  std::string withKeys;
  std::string withController;
  std::string withTouch;

  // In flight, without the payload and with it.
  std::string fetching;
  std::string carrying;

 private:
  void OnGui() override;

  const std::string& Advice() const;
};

}  // namespace skyhook
