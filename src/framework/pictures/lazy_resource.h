#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/resources/resources.h"

namespace skyhook {

/// A resource that is loaded when it is first asked for, and again if it has been unloaded. Asking is cheap enough for
/// every frame, as it looks up no path.
template <class T>
class LazyResource {
 public:
  constexpr explicit LazyResource(std::string_view path) : path_(path) {}

  /// The stand-in for a missing resource is not kept, so the next call tries again.
  Asset<T> operator()() const {
    if (kept_.expired()) kept_ = Resources::Find<T>(path_);
    return kept_.expired() ? Resources::Load<T>(path_) : kept_.lock();
  }

 private:
  std::string_view path_;
  mutable std::weak_ptr<T> kept_;
};

using LazyTexture = LazyResource<Texture>;

}  // namespace skyhook
