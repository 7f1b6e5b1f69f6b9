#pragma once

#include <functional>
#include <vector>

#include "lander2d/entry/lander2d_playmode_menu_entry.h"

namespace skyhook {

/// The layer that lists the play modes and starts the one that is picked.
class Lander2DChooseLevel : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* s_SceneName = "Lander2DChooseLevel_";

  static void Describe(Fields<Lander2DChooseLevel>& fields);

  /// Loads the chooser beside the open scenes, and fills it once it is there.
  static void Load(const Lander2DPlaymodes& playmodes, const std::vector<Action>& extraPlayActions = {});

  void ConfigureUIWithAvailablePlaymodes(const Lander2DPlaymodes& playmodes);

  /// The action runs after the scenes of the picked mode have been asked for.
  void AddExtraPlayAction(Action action) { playActions_.push_back(std::move(action)); }

  void StartPlayingMode(const Lander2DPlaymode& playmode) const;

  Ref<Lander2DPlaymodeMenuEntry> ExamplePlaymodeMenuEntry;

 private:
  std::vector<Action> playActions_;
};

}  // namespace skyhook
