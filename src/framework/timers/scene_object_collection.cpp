/*
 * Hands out entries either independently at random or from a shuffled copy, the deck, that is
 * worked through before it is shuffled again. The list itself keeps its order.
 */
#include "framework/timers/scene_object_collection.h"

#include "engine/base/random.h"
#include "engine/scene/templates.h"

namespace skyhook {

Asset<SceneObjectCollection> SceneObjectCollection::CreateFromChildren(const SceneObject& parent) {
  auto collection = std::make_shared<SceneObjectCollection>();
  collection->SetName("CreateFromChildren() of " + parent.Name());
  // The entries refer to the children themselves, not to copies.
  for (SceneObject* child : parent.Children()) collection->SceneObjects.emplace_back(child);
  return collection;
}

void SceneObjectCollection::Describe(Fields<SceneObjectCollection>& fields) {
  fields.Add("Description", &SceneObjectCollection::Description);
  fields.Add("SceneObjects", &SceneObjectCollection::SceneObjects);
  fields.Add("MasterScaling", &SceneObjectCollection::MasterScaling);
}

SceneObject* SceneObjectCollection::PickRandom() const {
  return SceneObjects.empty() ? nullptr : Random::Pick(SceneObjects).Get();
}

SceneObject* SceneObjectCollection::PickNextShuffled() {
  TryShuffle();
  return deck_.empty() ? nullptr : deck_[deckPointer_++].Get();
}

void SceneObjectCollection::TryShuffle() {
  // With 3 entries, the third pick leaves the pointer at 3, so the next call shuffles again.
  // Replacing an entry without changing the number goes unnoticed until the next pass.
  if (deck_.size() == SceneObjects.size() && deckPointer_ < deck_.size()) return;
  deckPointer_ = 0;
  deck_ = SceneObjects;
  Random::Shuffle(deck_);
}

void SceneObjectCollection::MakeAll(SceneObject& parent) const {
  // Each entry is dereferenced, so none may be null here.
  for (const Ref<SceneObject>& entry : SceneObjects) Instantiate(*entry).SetParent(parent);
}

}  // namespace skyhook
