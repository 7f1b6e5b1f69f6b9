#pragma once

#include "cubby/bindings/cubby_binding.h"

namespace skyhook {

/// The script of the page that explains the mode. Its play button starts the level that was chosen last.
class criticalmass_howtoplay : public CubbyListener {
 private:
  void OnEnable() override;
  void OnStart() override;

  static void OnUserIntent();
};

}  // namespace skyhook
