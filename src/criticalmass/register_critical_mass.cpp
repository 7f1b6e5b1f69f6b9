#include "criticalmass/register_critical_mass.h"

#include "criticalmass/levels/register_levels.h"
#include "criticalmass/rocket/register_rocket.h"

namespace skyhook {

void RegisterCriticalMass() {
  RegisterCMLevels();
  RegisterCMRocket();
}

}  // namespace skyhook
