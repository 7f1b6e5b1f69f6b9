#pragma once

namespace skyhook {

class CMLevelController;

/// Fills an empty level with a bowl of blocks. The start is over its right slope, the payload over its floor and the
/// goal over its left slope.
void BuildSineValley(CMLevelController& level);

}  // namespace skyhook
