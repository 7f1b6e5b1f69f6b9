#pragma once

#include <vector>

#include "cubby/bindings/cubby_binding.h"

namespace skyhook {

/// Activates and deactivates its targets.
class CBActiveGetBool : public CubbySwitch {
 public:
  static void Describe(Fields<CBActiveGetBool>& fields);

  std::vector<Ref<SceneObject>> Targets;

 private:
  void Apply() override;
};

/// Switches two lists of objects by the bool view, and picks among a third by the int view or the text.
class CBObjectControl : public CubbyBinding {
 public:
  enum class SelectionStrategy {
    SELECT_EXACTLY_ONE,
    SELECT_LESS_THAN,
    SELECT_LESS_THAN_OR_EQUAL,
    SELECT_BY_OBJECT_NAME
  };

  static void Describe(Fields<CBObjectControl>& fields);

  CBObjectControl() : CubbyBinding(Initially::ByPoke) {}

  std::vector<Ref<SceneObject>> ToEnable;
  std::vector<Ref<SceneObject>> ToDisable;
  std::vector<Ref<SceneObject>> IndexArray;
  bool OperateOnChildren = false;  ///< the children of the moment stand in for `IndexArray`
  SelectionStrategy selectionStrategy = SelectionStrategy::SELECT_EXACTLY_ONE;
  bool InvertSelectionStrategy = false;

 private:
  void Apply() override;
  bool IsSelected(int index, const SceneObject& entry) const;
};

ENUM_NAMES(CBObjectControl::SelectionStrategy, SELECT_EXACTLY_ONE, SELECT_LESS_THAN, SELECT_LESS_THAN_OR_EQUAL,
           SELECT_BY_OBJECT_NAME)

/// A reference to a component of any class. A data file writes `[./Sign, Text]`: its object, then its class.
struct BehaviourRef {
  static void Describe(Fields<BehaviourRef>& fields) { fields.Add("component", &BehaviourRef::component); }

  Ref<Component> component;
};

void ReadField(const FieldSource& source, BehaviourRef& behaviour);

/// Enables one list of components while the cell is true, and the other while it is false.
class CBBehaviourControl : public CubbyBinding {
 public:
  static void Describe(Fields<CBBehaviourControl>& fields);

  CBBehaviourControl() : CubbyBinding(Initially::ByPoke) {}

  std::vector<BehaviourRef> ToEnable;
  std::vector<BehaviourRef> ToDisable;

 private:
  void Apply() override;
};

/// Destroys its object as soon as it is switched on.
class CBDestroyOnTrue : public CubbySwitch {
 private:
  void Apply() override {
    if (IsOn()) Destroy(Object());
  }
};

/// Deactivates its object at the start unless the int view is `TargetValue`.
class CBSelectivelyStayActive : public Component {
 public:
  static void Describe(Fields<CBSelectivelyStayActive>& fields);

  CubbyRef cubby;
  int TargetValue = 1;

 private:
  void OnStart() override {
    if (cubby->iValue() != TargetValue) Object().SetActive(false);
  }
};

}  // namespace skyhook
