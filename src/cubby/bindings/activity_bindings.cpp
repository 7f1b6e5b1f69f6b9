/*
 * Applies a cell's value to the active state of objects and the enabled state of components. The
 * bindings do their work in Apply, which sets the state of every target outright, so applying the
 * same value again changes nothing. Component targets are found by class name while the data is
 * read, and are held as references from then on.
 */
#include "cubby/bindings/activity_bindings.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/scene/object_lists.h"

namespace skyhook {
namespace {

void SetAllEnabled(const std::vector<BehaviourRef>& behaviours, bool enabled) {
  for (const auto& [component] : behaviours) {
    // Empty references are passed over, so one lost target does not keep the rest from being
    // switched.
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace

void CBActiveGetBool::Describe(Fields<CBActiveGetBool>& fields) {
  fields.Include<CubbySwitch>();
  fields.Add("Targets", &CBActiveGetBool::Targets);
}

void CBActiveGetBool::Apply() { SetAllActive(Targets, IsOn()); }

void CBObjectControl::Describe(Fields<CBObjectControl>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("ToEnable", &CBObjectControl::ToEnable);
  fields.Add("ToDisable", &CBObjectControl::ToDisable);
  fields.Add("IndexArray", &CBObjectControl::IndexArray);
  fields.Add("OperateOnChildren", &CBObjectControl::OperateOnChildren);
  fields.Add("selectionStrategy", &CBObjectControl::selectionStrategy);
  fields.Add("InvertSelectionStrategy", &CBObjectControl::InvertSelectionStrategy);
}

void CBObjectControl::Apply() {
  SetAllActive(ToEnable, cubby->bValue());
  SetAllActive(ToDisable, !cubby->bValue());
  if (OperateOnChildren) {
    const std::vector<SceneObject*> children = Object().Children();
    // Gathered anew on each call, so children added or removed since are taken into account. Any
    // entries that the data listed here are replaced.
    IndexArray.assign(children.begin(), children.end());
  }
  for (int i = 0; i < std::ssize(IndexArray); ++i) {
    // The comparison flips the choice when inversion is on. With SELECT_LESS_THAN and a value of
    // 2, entries 0 and 1 are active; inverted, those from 2 up are. An empty entry is skipped but
    // keeps its index, so the ones after it do not shift.
    if (SceneObject* entry = IndexArray[i].Get()) entry->SetActive(IsSelected(i, *entry) != InvertSelectionStrategy);
  }
}

bool CBObjectControl::IsSelected(int index, const SceneObject& entry) const {
  switch (selectionStrategy) {
    case SelectionStrategy::SELECT_LESS_THAN: return index < cubby->iValue();
    case SelectionStrategy::SELECT_LESS_THAN_OR_EQUAL: return index <= cubby->iValue();
    case SelectionStrategy::SELECT_BY_OBJECT_NAME: return entry.Name() == cubby->Value();
    // Covers SELECT_EXACTLY_ONE: a value outside the list matches no entry, which turns all of
    // them off, or all on when inverted.
    default: return index == cubby->iValue();
  }
}

// Resolves the object first and then searches its components for the class. A null node leaves the
// reference as it was, and a class that is not found is reported as a failure of the node.
void ReadField(const FieldSource& source, BehaviourRef& behaviour) {
  if (source.node.IsNull()) return;
  const std::vector<DataNode>& objectAndClass = source.node.Items(2);
  const SceneObject& object = ReadReferredObject(source.At(objectAndClass[0]));
  const std::string& className = objectAndClass[1].Text();
  for (Component* component : object.GetComponents<Component>()) {
    // Compares the component's actual class, so naming a base class does not find a derived one.
    // Of several matches the first is taken.
    if (TypeName(typeid(*component)) != className) continue;
    behaviour.component = component;
    return;
  }
  source.node.Fail(fmt::format("there is no {} at \"{}\"", className, objectAndClass[0].Text()));
}

void CBBehaviourControl::Describe(Fields<CBBehaviourControl>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("ToEnable", &CBBehaviourControl::ToEnable);
  fields.Add("ToDisable", &CBBehaviourControl::ToDisable);
}

// The two lists are switched in this order, so a component that stands in both ends up as the
// second call leaves it: enabled while the cell is false.
void CBBehaviourControl::Apply() {
  SetAllEnabled(ToEnable, cubby->bValue());
  SetAllEnabled(ToDisable, !cubby->bValue());
}

// The cell is read once, at the start, so later changes of its value do not bring the object back
// or remove it.
void CBSelectivelyStayActive::Describe(Fields<CBSelectivelyStayActive>& fields) {
  fields.Add("cubby", &CBSelectivelyStayActive::cubby);
  fields.Add("TargetValue", &CBSelectivelyStayActive::TargetValue);
}

}  // namespace skyhook
