#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// Prints the progress record of Critical Mass as it would be stored, with an empty score for each world and level.
class ztestonly_cmprogresstracker : public Component {
 public:
  static void Describe(Fields<ztestonly_cmprogresstracker>& fields) {
    fields.Add("output", &ztestonly_cmprogresstracker::output);
  }

  Ref<Text> output;

 private:
  void OnStart() override;
};

}  // namespace skyhook
