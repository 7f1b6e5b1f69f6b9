#pragma once

#include "cubby/cbm.h"

namespace skyhook {

/// The script of the layer that playing scenes load for the out-of-bounds warning. It sees that the warning starts
/// hidden, however the last flight ended.
class shared_ui : public Component {
 private:
  void OnCreate() override { CBM::SharedUI::EnableCanvas().SetbValue(false); }
};

}  // namespace skyhook
