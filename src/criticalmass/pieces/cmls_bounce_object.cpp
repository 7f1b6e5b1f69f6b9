/*
 * Moves an object along one direction by reading a repeating curve.
 */
#include "criticalmass/pieces/cmls_bounce_object.h"

#include <cmath>

#include "engine/base/clock.h"

namespace skyhook {

void CMLS_BounceObject::Describe(Fields<CMLS_BounceObject>& fields) {
  fields.Add("rate", &CMLS_BounceObject::rate);
  fields.Add("direction", &CMLS_BounceObject::direction);
  fields.Add("curve", &CMLS_BounceObject::curve);
}

void CMLS_BounceObject::OnFrame() {
  age_ += Clock::DeltaTime();
  // At a rate of 2, an age of 0.75 seconds makes 1.5 cycles, so the curve is read at 0.5.
  Object().SetLocalPosition(direction * curve.Evaluate(std::fmod(age_ * rate, 1.0f)));
}

}  // namespace skyhook
