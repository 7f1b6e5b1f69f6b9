#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skyhook {

/// A group of objects that cameras, lights and physics queries can pick out. The text resource "layers" names them,
/// one to a line; the first is every new object's.
struct Layer {
  int index = 0;

  static std::optional<Layer> Find(std::string_view name);

  /// As `Find`, but an unknown name is logged and gives the first layer.
  static Layer Named(std::string_view name);

  bool operator==(const Layer&) const = default;
};

/// A set of layers. Data files write it as a list of names, or as {except: [names]}.
struct LayerMask {
  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}

  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }

  constexpr LayerMask operator|(LayerMask other) const {
    other.bits |= bits;
    return other;
  }
  constexpr LayerMask operator~() const {
    LayerMask others;
    others.bits = ~bits;
    return others;
  }

  uint32_t bits = 0;
};

}  // namespace skyhook
