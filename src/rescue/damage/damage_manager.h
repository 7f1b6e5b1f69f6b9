#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// Keeps track of the jets of gas that escape from the damaged hull.
namespace DamageManager {

inline std::vector<Ref<SceneObject>> DamageJetList;

/// Starts a flight without jets.
void InitWave();

void AddDamageJet(SceneObject& jet);
void RemoveDamageJet(SceneObject& jet);

/// Puts a jet on the side of the ship that faces the camera.
void AddRandomDamageJetAroundPlayer();

/// Makes every jet die out.
void CureAllDamageJets();

}  // namespace DamageManager

/// Ends its jet after one to two seconds.
class DamageJetTTL : public Component {
 private:
  void OnStart() override { Run(Expire()); }
  Routine Expire();
};

}  // namespace skyhook
