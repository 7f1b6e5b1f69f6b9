#pragma once

namespace skyhook {

void RegisterFramework();

/// Readies the framework for a run. The flavour resource has to be settled by then.
void StartFramework();

}  // namespace skyhook
