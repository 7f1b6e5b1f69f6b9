/*
 * Carries cell values into an animator, and the animator's state changes back into cells. At each
 * notification the control reads the view of its cell that matches `propertyType` and sets the
 * parameter named `propertyName`. In the other direction, the state behaviour writes its
 * configured text to a cell on entry and another on exit.
 */
#include "cubby/bindings/animator_bindings.h"

#include "engine/base/log.h"

namespace skyhook {

void CBAnimatorControl::Describe(Fields<CBAnimatorControl>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("animator", &CBAnimatorControl::animator);
  fields.Add("propertyType", &CBAnimatorControl::propertyType);
  fields.Add("propertyName", &CBAnimatorControl::propertyName);
}

// Looks the animator up only while none is set, so one found at the first enable is kept for later
// ones.
void CBAnimatorControl::Prepare() {
  if (!animator) animator = RequireComponent<Animator>();
}

void CBAnimatorControl::Apply() {
  switch (propertyType) {
    case CBAnimatorPropertyType::FLOAT: return animator->SetFloat(propertyName, cubby->fValue());
    case CBAnimatorPropertyType::INT: return animator->SetInteger(propertyName, cubby->iValue());
    case CBAnimatorPropertyType::BOOL: return animator->SetBool(propertyName, cubby->bValue());
    case CBAnimatorPropertyType::TRIGGER:
      // A false value sends nothing: notifications of true, false, true set the trigger twice.
      if (cubby->bValue()) animator->SetTrigger(propertyName);
      return;
  }
  // Every case above returns, so this is reached only by a value outside the four enumerators.
  Log::Error("CBAnimatorControl: unknown propertyType:{}", NameOf(propertyType));
}

void CBStateMachineBehaviour::Describe(Fields<CBStateMachineBehaviour>& fields) {
  fields.Include<StateMachineBehaviour>();
  fields.Add("cbOnStateEnter", &CBStateMachineBehaviour::cbOnStateEnter);
  fields.Add("valueOnStateEnter", &CBStateMachineBehaviour::valueOnStateEnter);
  fields.Add("cbOnStateExit", &CBStateMachineBehaviour::cbOnStateExit);
  fields.Add("valueOnStateExit", &CBStateMachineBehaviour::valueOnStateExit);
}

void CBStateMachineBehaviour::SignalEvent(const CubbyRef& cubby, const std::string& value) {
  if (!value.empty()) cubby.OrUserIntent().SetValue(value);
}

}  // namespace skyhook
