/*
 * Writes to cells rather than listening to them. The poker adds up frame time until a randomly
 * drawn interval has passed, pokes, and draws the next interval; the setters write a text at the
 * moments their flags select.
 */
#include "cubby/bindings/cubby_writers.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace skyhook {

void CBRandomIntervalPoker::Describe(Fields<CBRandomIntervalPoker>& fields) {
  fields.Add("CubbyToPokeRandomly", &CBRandomIntervalPoker::CubbyToPokeRandomly);
  fields.Add("MinimumTimeInterval", &CBRandomIntervalPoker::MinimumTimeInterval);
  fields.Add("MaximumTimeInterval", &CBRandomIntervalPoker::MaximumTimeInterval);
}

void CBRandomIntervalPoker::OnFrame() {
  age_ += Clock::DeltaTime();
  // At most one poke is sent per frame, however long the frame was.
  if (age_ < interval_) return;
  CubbyToPokeRandomly->Poke();
  // Carries the excess over: an interval of 5 reached at 5.25 leaves 0.25 for the next. It must
  // come before the new draw, which overwrites `interval_`.
  age_ -= interval_;
  ChooseInterval();
}

void CBRandomIntervalPoker::ChooseInterval() { interval_ = Random::Float(MinimumTimeInterval, MaximumTimeInterval); }

// `sourceCubby`, when set, takes precedence over `valueToSet`, and its text is read at the moment
// of writing. The four flags are independent, so one life can bring several writes.
void CBSetValue::Describe(Fields<CBSetValue>& fields) {
  fields.Add("targetCubby", &CBSetValue::targetCubby);
  fields.Add("valueToSet", &CBSetValue::valueToSet);
  fields.Add("sourceCubby", &CBSetValue::sourceCubby);
  fields.Add("SetDuringCreation", &CBSetValue::SetDuringCreation);
  fields.Add("SetDuringStart", &CBSetValue::SetDuringStart);
  fields.Add("SetDuringEnable", &CBSetValue::SetDuringEnable);
  fields.Add("SetDuringDisable", &CBSetValue::SetDuringDisable);
}

// `SetOnCreation` moves the write from the start to the creation, whereas `SetInEnable` adds
// further writes to either.
void CBSetValueOnStart::Describe(Fields<CBSetValueOnStart>& fields) {
  fields.Add("cubby", &CBSetValueOnStart::cubby);
  fields.Add("valueToSet", &CBSetValueOnStart::valueToSet);
  fields.Add("SetOnCreation", &CBSetValueOnStart::SetOnCreation);
  fields.Add("SetInEnable", &CBSetValueOnStart::SetInEnable);
}

}  // namespace skyhook
