#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// The links in the bottom left corner of the touch menus: the maker's other games, and two social networks.
class social_panel : public Component {
 public:
  /// Adds the panel's scene to the open ones.
  static void Load(bool stackButtonsInPortrait);

  /// Whether the two network buttons stand above the store's box rather than beside it.
  static bool DoStackButtons();

  static void LaunchOurWebsite();
  static void LaunchFacebook();
  static void LaunchTwitter();

  static inline bool StackButtonsInPortrait = false;

 private:
  void OnGui() override;
};

}  // namespace skyhook
