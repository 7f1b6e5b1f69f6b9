#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// Marks the root of a lander, and sees to it that there is a master control program.
class Lander2DIdentifier : public Component {
 public:
  static void Describe(Fields<Lander2DIdentifier>& fields);

  /// Every lander from left to right, each with its place as its `Index`.
  static std::vector<Ref<Lander2DIdentifier>> GetAndSortLaterally();

  int Index = 0;
  std::string Description;

 private:
  void OnPlaced() override;
  void OnCreate() override;
};

}  // namespace skyhook
