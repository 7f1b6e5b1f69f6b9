#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class MOTDStrings;

/// Puts the stars behind a menu.
void CreateMenuStarfield();

/// What surrounds the main menu in both of its forms: stars, music, the message of the day, the social panel, and the
/// back key, which asks whether to quit.
class MainMenuShell : public Component {
 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

 private:
  Ref<MOTDStrings> motd_;
};

/// Activates one object on the touch flavour and another on all the others.
class TouchSwitch : public Component {
 public:
  static void Describe(Fields<TouchSwitch>& fields);

  Ref<SceneObject> withTouch;
  Ref<SceneObject> withoutTouch;

 private:
  void OnCreate() override;
};

}  // namespace skyhook
