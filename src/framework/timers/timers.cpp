/*
 * Four components that wait and then act, by coroutine or by counting frames. The factories add
 * the component first and fill its fields afterwards, so they rely on the start or first frame
 * coming after they return.
 */
#include "framework/timers/timers.h"

#include "engine/base/clock.h"
#include "engine/scene/object_lists.h"

namespace skyhook {

CallAfterDelay& CallAfterDelay::Create(float delaySeconds, std::function<void()> action) {
  auto& call = SceneObject::Create("CallAfterDelay").AddComponent<CallAfterDelay>();
  call.delaySeconds_ = delaySeconds;
  call.action_ = std::move(action);
  return call;
}

Routine CallAfterDelay::WaitAndCall() {
  co_await Seconds(delaySeconds_);
  action_();
  Destroy(Object());
}

CallUntilTrue& CallUntilTrue::Create(std::function<bool()> action, std::function<void()> finish) {
  auto& call = SceneObject::Create("CallUntilTrue").AddComponent<CallUntilTrue>();
  call.action_ = std::move(action);
  call.finish_ = std::move(finish);
  return call;
}

void CallUntilTrue::OnFrame() {
  if (!action_()) return;
  // `finish_` is a member that is still read after this call, so the order relies on the object
  // outliving this method.
  Destroy(Object());
  if (finish_) finish_();
}

TTL& TTL::Attach(SceneObject& object, float seconds) {
  TTL& ttl = object.AddComponent<TTL>();
  ttl.ageLimit = seconds;
  return ttl;
}

Routine TTL::Expire() {
  co_await Seconds(ageLimit);
  Destroy(Object());
}

void SimpleTimer::Describe(Fields<SimpleTimer>& fields) {
  fields.Add("IntervalToWait", &SimpleTimer::IntervalToWait);
  fields.Add("ToEnable", &SimpleTimer::ToEnable);
  fields.Add("ToDisable", &SimpleTimer::ToDisable);
  fields.Add("TriggerFalseWhenEnabled", &SimpleTimer::TriggerFalseWhenEnabled);
}

void SimpleTimer::OnEnable() {
  age_ = 0;
  if (TriggerFalseWhenEnabled) Switch(false);
}

// Time is added before the test: with an interval of 2 and frames of 0.5 seconds, the switch comes
// in the fourth frame.
void SimpleTimer::OnFrame() {
  age_ += Clock::DeltaTime();
  if (age_ < IntervalToWait) return;
  Switch(true);
  Object().SetActive(false);
}

// ToEnable is set last and so decides for an object in both groups: it ends active when triggered.
void SimpleTimer::Switch(bool triggered) {
  SetAllActive(ToDisable, !triggered);
  SetAllActive(ToEnable, triggered);
}

}  // namespace skyhook
