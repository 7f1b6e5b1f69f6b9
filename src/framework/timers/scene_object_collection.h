#pragma once

#include <string>
#include <vector>

#include "engine/resources/fields.h"

namespace skyhook {

/// A list of templates or objects that are handed out at random, shuffled or all at once. An empty one gives null.
class SceneObjectCollection : public DataAsset {
 public:
  /// A collection of the direct children of `parent`.
  static Asset<SceneObjectCollection> CreateFromChildren(const SceneObject& parent);
  static void Describe(Fields<SceneObjectCollection>& fields);

  int Length() const { return static_cast<int>(SceneObjects.size()); }
  Ref<SceneObject>& operator[](int index) { return SceneObjects.at(index); }

  SceneObject* PickRandom() const;

  /// Every entry comes once in a pass, and each pass has an order of its own.
  SceneObject* PickNextShuffled();

  /// Starts a new pass if this one is used up or the number of entries has changed.
  void TryShuffle();

  /// Copies every entry and puts the copies under `parent` without moving them.
  void MakeAll(SceneObject& parent) const;

  std::string Description;
  std::vector<Ref<SceneObject>> SceneObjects;

  /// For the collection's users to scale their copies by.
  float MasterScaling = 1;

 private:
  std::vector<Ref<SceneObject>> deck_;
  size_t deckPointer_ = 0;
};

}  // namespace skyhook
