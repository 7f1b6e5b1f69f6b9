#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace skyhook {

/// Names one life of a `Tracked` thing. Slots are reused, so a handle also remembers the slot's generation.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  /// Asked whenever a `Ref` is followed, many times a frame.
  bool IsAlive() const { return liveGenerations[slot] == generation; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Tracked;

  /// The generation that each slot is in. Never null, so that the empty handle can be asked before anything is tracked.
  static const uint32_t* liveGenerations;
};

/// The base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Handle GetHandle() const { return handle_; }

 protected:
  Tracked();
  ~Tracked();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowDeadRef();

/// A pointer that is safe to keep: it tests false once its target is gone, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none.
  T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }

  explicit operator bool() const { return handle_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.IsAlive()) ThrowDeadRef();
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace skyhook
