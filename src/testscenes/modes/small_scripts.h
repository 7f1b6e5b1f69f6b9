#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// For a scene in which a Combat level is laid out: run, it clears itself away and starts Combat.
class ztestonly_combat_mode_level_editing : public Component {
 private:
  void OnCreate() override;
};

/// Reloads the active scene over and over. Despite its name it waits only a quarter of a second.
class ztestonly_ReloadSceneAfterHalfASecond : public Component {
 private:
  void OnStart() override { Run(Reload()); }
  Routine Reload();
};

/// Puts up the company's sign.
class ztestonly_qelm1 : public Component {
 private:
  void OnStart() override;
};

}  // namespace skyhook
