#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

namespace skyhook {
namespace {

struct Slots {
  /// Live generations start at 1, so the empty handle, generation 0 of slot 0, is never alive.
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> unused{0};
};

/// Never freed: tracked things in static storage may end in any order.
Slots& TheSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

/// As the slots start: the empty handle's slot, in a generation that it is not.
constexpr uint32_t kFirstGenerations[] = {1};

}  // namespace

const uint32_t* Handle::liveGenerations = kFirstGenerations;

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
  }
  // They may have moved as they grew.
  Handle::liveGenerations = slots.generations.data();
  handle_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
  slots.unused.pop_back();
}

Tracked::~Tracked() {
  Slots& slots = TheSlots();
  ++slots.generations[handle_.slot];
  slots.unused.push_back(handle_.slot);
}

void ThrowDeadRef() { throw std::logic_error("used a reference that is empty or whose target has been destroyed"); }

}  // namespace skyhook
