#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "cubby/cubby_ref.h"

namespace skyhook {

/// The base of a component that listens to cells or widgets. What it connects to in `OnEnable` is dropped again when
/// it is disabled.
class CubbyListener : public Component {
 protected:
  void Listen(Cubby& cubby, std::function<void()> listener);

  /// Listens to one of the signals of `source`.
  template <class Source, class... Args>
  void Listen(Source& source, Signal<Args...> Source::*signal,
              std::type_identity_t<std::function<void(Args...)>> listener) {
    (source.*signal).Connect(*this, std::move(listener));
    disconnections_.push_back([this, signal, source = Ref<Source>(source)] {
      if (source) ((*source).*signal).Disconnect(*this);
    });
  }

 private:
  void OnDisable() final;

  std::vector<std::function<void()>> disconnections_;
};

/// The base of a component that applies its one cell to something, at every notification while it is enabled.
class CubbyBinding : public CubbyListener {
 public:
  static void Describe(Fields<CubbyBinding>& fields) { fields.Add("cubby", &CubbyBinding::cubby); }

  CubbyRef cubby;

 protected:
  /// When the binding applies the value that the cell already holds. `ByPoke` pokes the cell when it is enabled, and
  /// so reaches the other listeners too.
  enum class Initially { Never, WhenEnabled, AtStart, WhenEnabledAndAtStart, ByPoke };

  explicit CubbyBinding(Initially initially) : initially_(initially) {}

  void OnStart() override;

 private:
  void OnEnable() final;

  /// Finds the target, each time the binding is enabled. One that throws leaves the binding deaf.
  virtual void Prepare() {}
  virtual void Apply() = 0;

  Initially initially_;
  bool listening_ = false;
};

/// A binding that switches something on while its cell is true, or with `Inverted` while it is false.
class CubbySwitch : public CubbyBinding {
 public:
  static void Describe(Fields<CubbySwitch>& fields) {
    fields.Include<CubbyBinding>();
    fields.Add("Inverted", &CubbySwitch::Inverted);
  }

  bool Inverted = false;

 protected:
  CubbySwitch() : CubbyBinding(Initially::AtStart) {}

  bool IsOn() const { return cubby->bValue() != Inverted; }
};

/// The entry of a designer's table, or null when the index lies outside it.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& table, int index) {
  return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

}  // namespace skyhook
