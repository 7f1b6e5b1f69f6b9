#pragma once

#include <list>

#include "engine/scene/component.h"

namespace skyhook {

/// A component whose enabled instances are kept in a list, so that drawing need not search the scenes for them.
template <class T>
class Listed : public Component {
 public:
  /// In the order they were enabled.
  static const std::list<T*>& All() { return all_; }

 protected:
  void OnEnable() override { place_ = all_.insert(all_.end(), static_cast<T*>(this)); }
  void OnDisable() override { all_.erase(place_); }

 private:
  static inline std::list<T*> all_;
  typename std::list<T*>::iterator place_;
};

}  // namespace skyhook
