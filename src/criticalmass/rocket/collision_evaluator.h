#pragma once

#include <string_view>

#include "engine/physics/contact.h"

/// The rules for knocks that the rocket and the payload share.
namespace skyhook::CollisionEvaluator {

/// The speed of approach along the contact's normal. It is 0 for a thing without fragility.
float ComputeSeverity(const Contact& contact, float fragility);

/// For a contact that begins: makes it heard and seen, and adds a hard one to `damage`. `who` is for the log.
void TakeImpact(const Contact& contact, std::string_view who, float fragility, float& damage);

/// For every step of a contact: a deadly surface makes `damage` fatal.
void CheckContactPointsForDamageProperties(const Contact& contact, float& damage);

}  // namespace skyhook::CollisionEvaluator
