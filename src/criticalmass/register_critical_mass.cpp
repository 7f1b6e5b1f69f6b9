/*
 * Calls the registration function of each Critical Mass area once. A new component class belongs
 * in its own area's function, as with the lists for pieces and playing; only a new area needs an
 * include and a call here.
 */
#include "criticalmass/register_critical_mass.h"

#include "criticalmass/bitmaps/register_bitmaps.h"
#include "criticalmass/levels/register_levels.h"
#include "criticalmass/lightning/register_lightning.h"
#include "criticalmass/menus/register_menus.h"
#include "criticalmass/payload/register_payload.h"
#include "criticalmass/pieces/register_pieces.h"
#include "criticalmass/playing/register_playing.h"
#include "criticalmass/rocket/register_rocket.h"
#include "criticalmass/tour/register_tour.h"

namespace skyhook {

void RegisterCriticalMass() {
  RegisterCMBitmaps();
  RegisterCMLevels();
  RegisterCMLightning();
  RegisterCMMenus();
  RegisterCMPayload();
  RegisterCMPieces();
  RegisterCMPlaying();
  RegisterCMRocket();
  RegisterCMTour();
}

}  // namespace skyhook
