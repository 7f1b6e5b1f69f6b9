#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/pad_control.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// The keys and controller inputs behind one named axis.
struct AxisBinding {
  static void Describe(Fields<AxisBinding>& fields) {
    fields.Add("keys", &AxisBinding::keys);
    fields.Add("negativeKeys", &AxisBinding::negativeKeys);
    fields.Add("pad", &AxisBinding::pad);
    fields.Add("negativePad", &AxisBinding::negativePad);
    fields.Add("deadZone", &AxisBinding::deadZone);
    fields.Add("perMousePixel", &AxisBinding::perMousePixel);
  }

  std::vector<Key> keys;
  std::vector<Key> negativeKeys;
  std::vector<PadControl> pad;
  std::vector<PadControl> negativePad;

  /// The deflection of a stick or trigger that still counts as rest. The remaining travel covers the whole range.
  float deadZone = 0;

  /// What a pixel of mouse travel to the right and upwards adds.
  Vec2 perMousePixel{};
};

/// The game's named axes.
class AxisBindings : public DataAsset {
 public:
  static void Describe(Fields<AxisBindings>& fields) { fields.Add("axes", &AxisBindings::axes); }

  std::map<std::string, AxisBinding> axes;
};

}  // namespace skyhook
