/*
 * Owns the one leaderboard service, and falls back on the base class when none is set.
 */
#include "engine/platform/leaderboard.h"

namespace skyhook {
namespace {

std::unique_ptr<Leaderboard> currentService;

}  // namespace

Leaderboard& Leaderboard::Service() {
  if (!currentService) currentService = std::make_unique<Leaderboard>();
  return *currentService;
}

// Destroys the old service, so references to it must not be kept.
void Leaderboard::SetService(std::unique_ptr<Leaderboard> service) { currentService = std::move(service); }

}  // namespace skyhook
