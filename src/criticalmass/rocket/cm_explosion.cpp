/*
 * Places the explosion by the part's parent, so `visible` must have one, and destroys the part,
 * which callers must not use afterwards.
 */
#include "criticalmass/rocket/cm_explosion.h"

#include "criticalmass/payload/cm_payload_force_beam.h"
#include "engine/scene/templates.h"
#include "framework/sound/audio.h"

namespace skyhook {

void BlowUpCMPart(SceneObject& visible) {
  Instantiate("CM/Prefabs/PlayerExplosionPrefab", visible.Parent()->Position(), visible.Parent()->Rotation());
  AUDIO::PlayBoom();
  Destroy(visible);
  CMPayloadForceBeam::DestroyAll();
}

}  // namespace skyhook
