#pragma once

#include "engine/base/random.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// A handful of dice, and a number to add to their sum.
class DiceConfiguration : public DataAsset {
 public:
  static void Describe(Fields<DiceConfiguration>& fields) {
    fields.Add("DiceSize", &DiceConfiguration::DiceSize);
    fields.Add("DiceCount", &DiceConfiguration::DiceCount);
    fields.Add("PlusMinus", &DiceConfiguration::PlusMinus);
  }

  int GetRoll() const {
    int sum = PlusMinus;
    for (int die = 0; die < DiceCount; ++die) sum += Random::Int(1, DiceSize + 1);
    return sum;
  }

  int DiceSize = 6;
  int DiceCount = 2;
  int PlusMinus = 0;
};

}  // namespace skyhook
