#pragma once

#include <string>

#include "cubby/bindings/cubby_binding.h"
#include "engine/animation/animator.h"

namespace skyhook {

enum class CBAnimatorPropertyType { FLOAT, INT, BOOL, TRIGGER };
ENUM_NAMES(CBAnimatorPropertyType, FLOAT, INT, BOOL, TRIGGER)

/// Passes each write on to an animator's parameter. A trigger fires when the cell is true.
class CBAnimatorControl : public CubbyBinding {
 public:
  static void Describe(Fields<CBAnimatorControl>& fields);

  CBAnimatorControl() : CubbyBinding(Initially::Never) {}

  Ref<Animator> animator;  ///< that of its own object unless set
  CBAnimatorPropertyType propertyType = CBAnimatorPropertyType::BOOL;
  std::string propertyName = "<Property Name>";

 private:
  void Prepare() override;
  void Apply() override;
};

/// Reports that an animator has entered or left a state. An empty value is not written, and a cell that is not set is
/// "UserIntent".
class CBStateMachineBehaviour : public StateMachineBehaviour {
 public:
  static void Describe(Fields<CBStateMachineBehaviour>& fields);

  void OnStateEnter() override { SignalEvent(cbOnStateEnter, valueOnStateEnter); }
  void OnStateExit() override { SignalEvent(cbOnStateExit, valueOnStateExit); }

  CubbyRef cbOnStateEnter;
  std::string valueOnStateEnter;
  CubbyRef cbOnStateExit;
  std::string valueOnStateExit;

 private:
  static void SignalEvent(const CubbyRef& cubby, const std::string& value);
};

}  // namespace skyhook
