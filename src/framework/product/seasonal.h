#pragma once

/// The times of year at which the game dresses up, by the local date.
namespace skyhook::SEASONAL {

bool IsChristmas();
bool IsHalloween();
bool IsFallHarvest();

}  // namespace skyhook::SEASONAL
