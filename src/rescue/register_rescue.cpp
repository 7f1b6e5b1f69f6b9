#include "rescue/register_rescue.h"

namespace skyhook {

void RegisterRescue() {}

}  // namespace skyhook
