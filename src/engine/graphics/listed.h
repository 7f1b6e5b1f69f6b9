#pragma once

#include <list>
#include <utility>

#include "engine/scene/component.h"

namespace skyhook {

/// A component whose enabled instances are kept in a list, so that drawing need not search the scenes for them.
template <class T>
class Listed : public Component {
 public:
  /// In the order they were enabled.
  static const std::list<T*>& All() { return all_; }

  /// Takes it off the list for good, for one that another keeps track of.
  void KeepOffTheList() {
    offTheList_ = true;
    Unlist();
  }

 protected:
  void OnEnable() override {
    if (offTheList_) return;
    place_ = all_.insert(all_.end(), static_cast<T*>(this));
    listed_ = true;
  }
  void OnDisable() override { Unlist(); }

 private:
  void Unlist() {
    if (std::exchange(listed_, false)) all_.erase(place_);
  }

  static inline std::list<T*> all_;
  typename std::list<T*>::iterator place_;
  bool listed_ = false;
  bool offTheList_ = false;
};

}  // namespace skyhook
