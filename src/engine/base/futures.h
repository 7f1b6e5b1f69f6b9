#pragma once

#include <chrono>
#include <future>

namespace skyhook {

/// Whether the future's value or failure has arrived, so that taking it would not wait.
template <class Future>
bool IsReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace skyhook
