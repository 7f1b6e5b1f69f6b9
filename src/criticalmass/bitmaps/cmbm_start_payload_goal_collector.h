#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skyhook {

/// Renames its object so that the level finds it. Objects named "spg" become start, payload and goal in turn.
class CMBMStartPayloadGoalCollector : public Component {
 public:
  static void Describe(Fields<CMBMStartPayloadGoalCollector>& fields) {
    fields.Add("NameToNameMe", &CMBMStartPayloadGoalCollector::NameToNameMe);
  }

  std::string NameToNameMe = "spg";

 private:
  void OnCreate() override { Object().SetName(NameToNameMe); }
};

}  // namespace skyhook
