#pragma once

#include <set>

#include "engine/base/random.h"
#include "engine/input/key.h"
#include "support/game_test.h"

namespace skyhook {

/// Plays at random with keys, clicks, fingers and a controller, while it resizes the screen and takes the focus away.
class Monkey {
 public:
  Monkey(GameTest& game, uint64_t seed) : game_(game), dice_(seed) {}

  /// When it quits the game, it carries on from the main menu.
  void Play(int frames);

  /// Lets go of everything and tries, as a player would, to get back to the main menu.
  bool FindWayBack();

  /// The scenes that were the active one at some time.
  const std::set<std::string>& Visited() const { return visited_; }

 private:
  void Act();
  void ToggleKey();
  void MovePad();
  void UseFinger();
  void PressAControl();
  void Resize();
  void LetGo();
  void Wait(int frames);

  Vec2 AnyPoint();

  template <class Items>
  auto Pick(const Items& items) {
    return items[dice_.Int(0, static_cast<int>(std::size(items)))];
  }

  GameTest& game_;
  RandomGenerator dice_;
  std::set<Key> heldKeys_;
  std::set<std::string> visited_;
};

}  // namespace skyhook
