#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

namespace skyhook {

/// A list of listeners that are called in the order in which they were connected. An emission walks the list as it
/// stood when it began, but never calls a listener whose owner is gone.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as the signal exists.
  void Connect(Listener listener) { connections_.push_back({std::nullopt, std::move(listener)}); }

  /// Listens until `owner` disconnects or is destroyed.
  void Connect(const Tracked& owner, Listener listener) {
    std::erase_if(connections_, [](const Connection& connection) { return connection.IsOrphan(); });
    connections_.push_back({owner.GetHandle(), std::move(listener)});
  }

  /// Removes every listener of `owner`.
  void Disconnect(const Tracked& owner) {
    std::erase_if(connections_, [&](const Connection& connection) { return connection.owner == owner.GetHandle(); });
  }

  void Emit(Args... args) const {
    for (const Connection& connection : std::vector(connections_)) {
      if (!connection.IsOrphan()) connection.listener(args...);
    }
  }

 private:
  struct Connection {
    std::optional<Handle> owner;
    Listener listener;

    bool IsOrphan() const { return owner && !owner->IsAlive(); }
  };

  std::vector<Connection> connections_;
};

}  // namespace skyhook
